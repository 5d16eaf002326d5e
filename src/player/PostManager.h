// The mailbox: operator messages, deliveries of store purchases and season rewards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameTypes.h"
#include "platform/Json.h"
#include "platform/Signal.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

struct PostData {
    int srl = 0;
    PostType type = PostType::GM;
    // Extra values, such as a season and a rank.
    std::optional<Json> param;
    // A title or body that begins with "#" names a text key.
    std::string title;
    std::string desc;
    // 0 for a post that never expires.
    int endTime = 0;
    std::optional<RewardData> reward;
};
using PostPtr = std::shared_ptr<PostData>;

class PostManager {
public:
    static void ResetAllData() { li_Post.clear(); }
    // An answer without posts empties the mailbox.
    static void ParsePost(const Json& answer);
    // The posts that have not expired.
    static std::vector<PostPtr> GetActivePost();

    // The mailbox was read anew while the lobby is shown.
    static inline Signal<> changed;

    static inline std::vector<PostPtr> li_Post;
};

}  // namespace vorak
