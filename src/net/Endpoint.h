// The common form of the endpoint classes. Each is one action of the server: it has the path `api`, a `Request` that
// builds the parameters, and hides those of the steps below that it does differently.
//
// An endpoint's stored values belong to its request in flight: one that is refused as a second changes none of them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/Delegates.h"
#include "net/AnswerEvents.h"
#include "net/NetworkManager.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

// As the parameters of a request: none, which makes it a GET.
inline constexpr std::nullopt_t kNoParameters = std::nullopt;

// Reads the goods and the profile, which most answers carry.
void ParseAccount(const Json& result);
// The same, and the characters; those not owned before are marked as new.
void ParseRewardedAccount(const Json& result);
// Keeps the rewards of a battle's end for the lobby to present.
void KeepRunRewards(const Json& result);
// Lets the squad page and the gold and ruby counters catch up with a reward.
void AnnounceLobbyCounters();

template <class Self>
class Endpoint {
public:
    static void Request(Del_Void onSuccess = {}) { Send(kNoParameters, std::move(onSuccess)); }

    static void Response(const RequestData& request, const Json& result) {
        if (request.errorCode != 0) return Self::Refused(request.errorCode);
        Self::Apply(result);
        succeeded.Emit();
        Self::Finish(result);
    }

    // The steps of Response. Apply fills the stores and says what changed.
    static void Refused(int errorCode) { NetworkManager::ShowErrorPopup(errorCode, false); }
    static void Apply(const Json& /*result*/) {}
    static void Finish(const Json& /*result*/) { RunOnSuccess(); }

    static constexpr RequestOption kOption = RequestOption::None;
    // The stores hold the answer; the caller's callback and the reward presentation are yet to come.
    static inline Signal<> succeeded;

protected:
    // False when the client is busy with another request.
    static bool Send(std::optional<Json> parameters, Del_Void onSuccess = {}, std::string path = Self::api) {
        NetworkManager& client = NetworkManager::Instance();
        if (!client.StartWebRequest(std::move(path), std::move(parameters), Self::Response, Self::kOption))
            return false;
        OnSuccess = std::move(onSuccess);
        return true;
    }

    static void RunOnSuccess() {
        // Taken out first, since it may send the next request.
        if (const Del_Void callback = std::exchange(OnSuccess, {})) callback();
    }

    static inline Del_Void OnSuccess;
};

// An endpoint whose answer carries the goods and the profile.
template <class Self>
class AccountEndpoint : public Endpoint<Self> {
public:
    static void Apply(const Json& result) { ParseAccount(result); }
};

// A request of the boot sequence, which shows no spinner and polls for the end.
template <class Self>
class BootEndpoint : public Endpoint<Self> {
public:
    static void Finish(const Json& /*result*/) {
        Endpoint<Self>::RunOnSuccess();
        isEndRequest = true;
    }

    static constexpr RequestOption kOption = RequestOption::IgnoreLoading;
    static inline bool isEndRequest = false;

protected:
    static void Begin(std::optional<Json> parameters, Del_Void onSuccess, std::string path = Self::api) {
        if (Endpoint<Self>::Send(std::move(parameters), std::move(onSuccess), std::move(path))) isEndRequest = false;
    }
};

// An endpoint that collects a reward and presents it, starting below `parent` at the world position `start`.
template <class Self>
class ClaimEndpoint : public Endpoint<Self> {
public:
    static void Request(Node* parent, Vec2 start) { Claim(kNoParameters, parent, start); }

    static void Apply(const Json& result) { ParseRewardedAccount(result); }
    static void Finish(const Json& result) {
        RewardDisplay::ShowRewardEffect(result, effectParent, effectPos, Del_Response);
    }
    // The step after the presentation: says what has arrived.
    static void Arrived() { AnnounceLobbyCounters(); }

    static void Del_Response() {
        Self::Arrived();
        presented.Emit();
    }

    // The reward has reached its counter, or its box has closed.
    static inline Signal<> presented;

protected:
    static bool Claim(std::optional<Json> parameters, Node* parent, Vec2 start, Del_Void onSuccess = {}) {
        if (!Endpoint<Self>::Send(std::move(parameters), std::move(onSuccess))) return false;
        effectParent = parent;
        effectPos = start;
        return true;
    }

    static inline Ref<Node> effectParent;
    static inline Vec2 effectPos;
};

// A claim whose reward always comes out of a box.
template <class Self>
class BoxEndpoint : public ClaimEndpoint<Self> {
public:
    static void Request() { Endpoint<Self>::Send(kNoParameters); }
    static void Finish(const Json& result) { RewardDisplay::ShowRewardBox(result, Self::Del_Response); }
};

}  // namespace vorak
