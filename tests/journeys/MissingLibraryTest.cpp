#include "platform/OnDemand.h"
#include "support/app/Game.h"

namespace vorak {
namespace {

using testing::HasSubstr;

// A library that the game loads on first use and cannot find is a fatal report like any other, and the error box that
// tells of it quits, even when the missing library is the one that it would write its text with.
TEST(MissingLibrary, EndsInTheErrorBoxWhichQuitsEvenWithoutTheTextLibrary) {
    const struct {
        const char* library;
        const char* screenshot;
    } cases[] = {
        {"libpangocairo-1.0.so.0", "missing-text-library"},
        {"libcurl.so.4", "missing-web-library"},
    };
    Installation installation;
    for (const auto& c : cases) {
        ChildRun run([&] {
            onDemandFiles[c.library] = "libvorak-nowhere.so.1";
            Game game(installation);
            game.DrawEveryFrame();
            game.WaitFor("PopupError");
            EXPECT_THAT(game.TextOf("PopupError/lb_desc"), HasSubstr(std::string("cannot load ") + c.library));
            game.TestEngine::Screenshot(c.screenshot);
            game.Tap("PopupError/Close");
            EXPECT_TRUE(Engine::IsQuitting());
            EXPECT_THAT(game.fatalReports.Take(), testing::Contains(HasSubstr(c.library)));
            game.TakeErrors();
        });
        EXPECT_TRUE(run.Succeeded()) << c.library;
    }
}

}  // namespace
}  // namespace vorak
