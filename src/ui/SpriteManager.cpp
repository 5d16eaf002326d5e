/*
 * Finds pictures by a joined path and grades the failures: a missing sprite is a warning, a
 * missing texture a fatal report.
 */
#include "ui/SpriteManager.h"

#include <stdexcept>

#include "foundation/SubUtil.h"
#include "platform/Log.h"

namespace vorak {

const Sprite* SpriteManager::LoadSprite(std::string_view atlasPath, std::string_view spriteName) const {
    const Sprite* sprite = Sprites::Find(Format("{0}/{1}", atlasPath, spriteName));
    // The atlas is checked only after the lookup fails, to tell a wrong atlas from a wrong sprite
    // name.
    if (!sprite && !Sprites::HasAtlas(atlasPath)) throw std::runtime_error(Format("no atlas 1_Atlas/{0}", atlasPath));
    if (!sprite) Log::Warning(Format("{0}{1}/{2}", kMissingSprite, atlasPath, spriteName));
    return sprite;
}

const Sprite* SpriteManager::LoadTexture(std::string_view parentPath, std::string_view path) const {
    const Sprite* sprite = Sprites::Find(Format("{0}/{1}", parentPath, path));
    if (!sprite) SubUtil::LogError(Format("없는 텍스쳐 참조 : {0}/2_Texture/{0}/{1}", parentPath, path));
    return sprite;
}

}  // namespace vorak
