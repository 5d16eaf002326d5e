// The web API without its transport: decodes a request, finds its session and endpoint, and seals the answer.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <optional>
#include <string>

#include "server/World.h"
#include "server/endpoints/Endpoints.h"
#include "server/web/NewAccounts.h"

namespace vorak::server {

struct ApiRequest {
    std::string path;                 // without the leading slash
    std::optional<std::string> body;  // the form field "p"
    std::string session;
    std::string transaction;
    // The client's address; a call made in this process comes from this machine.
    boost::asio::ip::address address = boost::asio::ip::address_v4::loopback();
};

class Api {
public:
    explicit Api(World& world, const NewAccountLimits& newAccounts = {});

    // The answer's body, or nothing for an unknown path. Every failure is an answer with "err". Safe on any thread.
    std::optional<std::string> Answer(const ApiRequest& request);

private:
    // The calls before the login, which ignore any session.
    std::optional<Json> Boot(const ApiRequest& request) const;
    // These two give the answer's text, to be sealed.
    std::string LogIn(const ApiRequest& request, const Params& params);
    std::string Play(const ApiRequest& request, const Params& params, Endpoint endpoint);

    World& world_;
    Endpoints endpoints_;
    NewAccounts newAccounts_;
};

}  // namespace vorak::server
