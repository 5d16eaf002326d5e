// SDL_image, and the libraries of the picture formats that it brings, load when the game first reads a picture that
// its own reader does not take or saves a screenshot, instead of with the program. These stand in for its functions
// that the game calls. Without it no picture of another kind is read, and no screenshot written.

// SDL's headers declare its functions visible to every library, which the stand-ins below must not be.
#define DECLSPEC
#include <SDL_image.h>

#include "platform/OnDemand.h"

namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

}  // namespace

using vorak::OnDemand;

#pragma GCC visibility push(hidden)
extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    return OnDemand<&IMG_Load>(kLibrary, "IMG_Load")(file);
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    return OnDemand<&IMG_SavePNG, -1>(kLibrary, "IMG_SavePNG")(surface, file);
}

}  // extern "C"
#pragma GCC visibility pop
