// How the rules say no. A refusal undoes its whole transaction and reaches the client as "err".
#pragma once

#include <exception>

namespace vorak::server {

// Each code has the text "SERVER_ERROR_{code}". The client acts on 107, 1000, 1001, 6005 and 6007 by number.
enum class ErrorCode {
    BadRequest = 1,
    ServerFault = 2,
    GoldFull = 4,
    UpdateRequired = 107,
    LoggedInElsewhere = 1000,
    SessionExpired = 1001,
    TooManyNewAccounts = 1002,
    NameNotAllowed = 2001,
    CharacterNotOwned = 2002,
    CharacterNotReady = 2003,
    LackOfGold = 3000,
    LackOfStamina = 3001,
    LackOfGoldKey = 3002,
    LackOfTicket = 3003,
    LackOfToken = 3004,
    LackOfRuby = 3005,
    LackOfRunes = 3006,
    Locked = 4001,
    NoRunStarted = 4002,
    ImpossibleResult = 4003,
    SeasonClosed = 4004,
    NothingToClaim = 5001,
    LimitReached = 5002,
    InvalidReceipt = 6001,
    NotOnSale = 6002,
    ReceiptAlreadyHonoured = 6005,
    AlreadyBought = 6007,
};

struct Refusal : std::exception {
    explicit Refusal(ErrorCode code) : code(code) {}
    const char* what() const noexcept override { return "request refused"; }

    ErrorCode code;
};

inline void Require(bool condition, ErrorCode otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace vorak::server
