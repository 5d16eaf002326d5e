// How a request to a mobile service ended. Tests set it on a stand-in to make its requests fail or be cancelled.
#pragma once

namespace vorak {

enum class Outcome { Success, Cancelled, Failed };

}  // namespace vorak
