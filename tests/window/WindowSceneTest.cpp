// The window drawing real scenes under a virtual display: the dressing that the game builds, models from
// the templates the game copies, judged from the screenshots the window writes.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "app/WindowFrontEnd.h"
#include "content/SceneDressing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderSettings.h"
#include "engine/Resources.h"
#include "play/EnvironmentManager.h"
#include "play/ProductAnimation.h"
#include "support/TempDataDir.h"
#include "window/Shot.h"
#include "window/VirtualDisplay.h"

namespace {

using window_tests::Shot;
using window_tests::ShotPath;

// Draws whole scenes in a real window on a virtual display and judges them from the saved
// screenshots. Each test hands Draw a callback that sets up its scene; Draw prepares the data
// folder, templates and dressing, runs the window on a short script and returns the picture. The
// checks compare pictures with one another, by band colour, brightness or the box of changed
// pixels, so no reference images are needed.
constexpr int kKind = 2358;

class WindowSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running.
        if (!window_tests::SharedDisplay().ok()) GTEST_SKIP() << window_tests::SharedDisplay().why();
    }

    // Builds the scene with `build` in a fresh process state, draws its first frames and reads the picture.
    Shot Draw(const std::string& name, const std::function<void()>& build, int w = 270, int h = 480) {
        testing_support::TempDataDir dir;
        content::RegisterProductTemplates({kKind});
        content::BuildSceneDressing();
        // Runs after the templates are registered, because a callback may ask for a model of
        // kKind.
        build();
        std::string why;
        auto window = app::WindowFrontEnd::Open(w, h, why);
        EXPECT_TRUE(window) << why;
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and the run is left here.
        if (!window) return Shot("");
        app::WindowRun run;
        const std::string path = ShotPath(name);
        run.script = std::make_unique<std::istringstream>("wait 0.1\nscreenshot " + path + "\n");
        run.fast = true;
        EXPECT_EQ(window->Run(std::move(run)), 0);
        window.reset();
        engine::Engine::Instance().Clear();
        return Shot(path);
    }

    static void Show(EnvironmentId environment) { EnvironmentManager::SharedManager()->LoadEnvironment(environment); }
};

TEST_F(WindowSceneTest, EachEnvironmentHasItsOwnGroundAndSky) {
    const EnvironmentId all[] = {EnvironmentId::Normal, EnvironmentId::Winter, EnvironmentId::Valentine,
                                 EnvironmentId::Easter, EnvironmentId::Cinco, EnvironmentId::Halloween};
    std::vector<Shot> shots;
    for (EnvironmentId id : all)
        shots.push_back(Draw("environment-" + EnvironmentManager::EnvironmentName(id), [id] { Show(id); }));
    for (std::size_t a = 0; a < shots.size(); ++a) {
        ASSERT_TRUE(shots[a].ok());
        // Starting at a + 1 compares each pair once: six environments give 15 pairs.
        for (std::size_t b = a + 1; b < shots.size(); ++b) {
            const float sky = glm::length(shots[a].Mean(0.0f, 0.12f) - shots[b].Mean(0.0f, 0.12f));
            const float ground = glm::length(shots[a].Mean(0.8f, 1.0f) - shots[b].Mean(0.8f, 1.0f));
            EXPECT_GT(sky, 0.03f) << "skies of environments " << a + 1 << " and " << b + 1;
            EXPECT_GT(ground, 0.03f) << "grounds of environments " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(WindowSceneTest, NightIsDarkerThanDay) {
    const Shot day = Draw("day", [] { Show(EnvironmentId::Winter); });
    // The sky at full night before the manager starts: its start turns the sun and night lights to night.
    const Shot night = Draw("night", [] {
        Show(EnvironmentId::Winter);
        // Set after Show, so the blend is applied once the environment has been loaded.
        engine::RenderSettings::skybox()->SetFloat("_Blend", 1.0f);
    });
    ASSERT_TRUE(day.ok() && night.ok());
    // A day brightness of 0.5, for example, needs a night below 0.3.
    EXPECT_LT(night.Brightness(), day.Brightness() * 0.6f);
}

TEST_F(WindowSceneTest, ElderIsDrawnLargerThanHatchling) {
    auto dragon = [](int stage) {
        // The stage is captured by value, since the outer call has returned by the time Draw runs
        // this.
        return [stage] {
            Show(EnvironmentId::Normal);
            auto* model = ProductAnimation::SharedManager()->GetAnimObject(kKind, stage, false, nullptr);
            model->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera
        };
    };
    // The same yard without a dragon is the baseline, so the differing pixels mark the dragon.
    const Shot empty = Draw("yard-empty", [] { Show(EnvironmentId::Normal); });
    const Shot hatchling = Draw("dragon-stage1", dragon(1));
    const Shot elder = Draw("dragon-stage5", dragon(5));
    ASSERT_TRUE(empty.ok() && hatchling.ok() && elder.ok());
    const glm::ivec4 small = hatchling.Differs(empty, 0.15f), large = elder.Differs(empty, 0.15f);
    ASSERT_GE(small.x, 0) << "the hatchling is not drawn";
    ASSERT_GE(large.x, 0) << "the elder is not drawn";
    // The box holds its top in y and its bottom in w.
    const int smallHeight = small.w - small.y, largeHeight = large.w - large.y;
    // Integer arithmetic, multiplied first: a hatchling of 41 px gives 123 / 2 = 61, so the elder
    // needs at least 62.
    EXPECT_GT(largeHeight, smallHeight * 3 / 2) << "hatchling " << smallHeight << " px, elder " << largeHeight << " px";
}

}  // namespace
