/*
 * Rebuilds the mailbox from each server answer and filters it on request. Expiry is judged against
 * the server's clock when GetActivePost is called, so an expired post stays in li_Post until the
 * next read or reset.
 */
#include "player/PostManager.h"

#include "foundation/SubUtil.h"
#include "player/CurrentScene.h"
#include "player/JsonRead.h"
#include "player/RewardManager.h"

namespace vorak {
namespace {

// The server may send the object itself, or its text.
std::optional<Json> ReadParam(const Json& param) {
    if (param.is_null() || (param.is_string() && param.get_ref<const std::string&>().empty())) return std::nullopt;
    return param.is_string() ? Json::parse(param.get<std::string>()) : param;
}

PostPtr ReadPost(const Json& entry) {
    auto post = std::make_shared<PostData>();
    post->srl = ReadInt(entry, "srl");
    post->type = static_cast<PostType>(ReadInt(entry, "type"));
    post->title = ReadText(entry, "title");
    post->desc = ReadText(entry, "desc");
    post->endTime = ReadInt(entry, "endTs");
    post->param = ReadParam(ReadMember(entry, "param"));

    const int rewardId = ReadInt(entry, "rewardId");
    const int rewardCount = ReadInt(entry, "rewardCount");
    // An id of 0 means that nothing is attached, and the reward stays empty whatever the count
    // says.
    if (rewardId != 0) post->reward = RewardData{RewardManager::CheckRewardType(rewardId), rewardId, rewardCount};
    return post;
}

}  // namespace

void PostManager::ParsePost(const Json& answer) {
    li_Post.clear();
    if (answer.contains("posts")) li_Post = ReadList(answer, "posts", ReadPost);
    if (CurrentScene::IsLobby()) changed.Emit();
}

std::vector<PostPtr> PostManager::GetActivePost() {
    const int now = SubUtil::GetServerTime();
    std::vector<PostPtr> active = li_Post;
    // A post is gone at its end time, not after it: when now is 1000, an end of 1000 is dropped,
    // 1001 stays, and 0 stays at any time.
    std::erase_if(active, [now](const PostPtr& post) { return post->endTime != 0 && post->endTime <= now; });
    return active;
}

}  // namespace vorak
