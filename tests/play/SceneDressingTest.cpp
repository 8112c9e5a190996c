/*
 * Runs the dressed scene through simulated touches and ticks, and checks the camera, the
 * environments with their music, the day and night cycle, the sound effects and the stored month
 * counter. What the game says is read from a narration buffer that is emptied by reading, so the
 * order of those reads matters within a test. The last test records a whole scripted session as
 * text and compares runs to show that the seed alone decides what differs.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "DressingFixture.h"
#include "content/AssetNames.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "play/CameraPinchZoom.h"
#include "play/EnvironmentManager.h"
#include "play/GameManager.h"
#include "play/SoundManager.h"

namespace {

using engine::Input;

// Reading empties the buffer, so each call returns just the lines said since the previous one. A
// test that needs the same lines twice must keep the returned vector.
std::vector<std::string> SaidLines() { return engine::Narration::Take(); }
bool Said(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// How far the sky has turned to night: 0 is full day, and values near 1 are night.
float Blend() { return engine::RenderSettings::skybox()->GetFloat("_Blend"); }

// ---- camera ---------------------------------------------------------------------------------------------

TEST(CameraPinchZoomMaths, ClampAngleTurnsBackOnceThenClamps) {
    // An angle beyond a full turn is moved by 360 once and then clamped, so 370 becomes 10 while
    // 95 is cut to 80. The limits of 1000 leave the moved value visible: -725 + 360 = -365.
    // Exactly 360 is not moved.
    struct Case {
        float angle, min, max, expected;
    } const cases[] = {
        {95, -80, 80, 80},       {-95, -80, 80, -80},      {30, -80, 80, 30},
        {370, -80, 80, 10},      {-370, -80, 80, -10},     {360, -1000, 1000, 360},
        {-725, -1000, 1000, -365}, {725, -1000, 1000, 365},  // one turn only
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraPinchZoom::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

// Distance, yaw and pitch are derived from where the scene placed the camera and its target, so
// moving either in the scene changes these start values without breaking the test.
TEST_F(DressingTest, CameraStartsFromWhereTheSceneSetItAroundItsTarget) {
    CameraPinchZoom* cam = scene.camera;
    ASSERT_EQ(engine::Camera::main(), cam->GetComponent<engine::Camera>());
    const glm::vec3 start = cam->transform().position();
    EXPECT_LT(glm::length(cam->cameraPos.at(0) - start), 1e-4f);
    EXPECT_NEAR(cam->distance, glm::length(start - cam->target->transform().position()), 1e-4);
    EXPECT_EQ(cam->desiredDistance, cam->distance);
    EXPECT_FALSE(cam->autoCamEnabled);
    // Looking back along -z at the dragons' faces, slightly down: half a turn of yaw, the pitch of the view.
    EXPECT_NEAR(cam->xDeg, 180.0f, 1e-2);
    // With a yaw of half a turn the camera has no sideways offset, so height against z alone gives
    // the pitch.
    const glm::vec3 toCamera = start - cam->target->transform().position();
    EXPECT_NEAR(cam->yDeg, glm::degrees(std::atan2(toCamera.y, toCamera.z)), 1e-2);
    EXPECT_GT(cam->yDeg, 0.0f);
}

TEST_F(DressingTest, SpreadingTwoFingersBringsTheCameraCloser) {
    CameraPinchZoom* cam = scene.camera;
    Input::TouchDown(0, {400, 500});
    Input::TouchDown(1, {500, 500});
    Tick();  // fingers down: no movement yet
    // A fixed distance keeps the expected zoom step independent of how the scene is laid out.
    cam->desiredDistance = 10.0f;
    // The gap between the fingers grows from 100 to 200 pixels, symmetrically about the same
    // middle.
    Input::TouchMove(0, {350, 500});
    Input::TouchMove(1, {550, 500});
    // The frame length is a factor in the zoom step, so it is given explicitly.
    Tick(1.0 / 60);
    // (100 - 200) * 1/60 * 10 * 0.0025 * 10
    EXPECT_NEAR(cam->desiredDistance, 10.0f - 0.41667f, 1e-4);
    Input::TouchUp(0, {350, 500});
    Input::TouchUp(1, {550, 500});
    // The camera eases towards desiredDistance instead of jumping, so it gets three seconds to
    // settle before the real distance is measured.
    Run(3.0);
    EXPECT_NEAR(glm::length(cam->transform().position() - cam->target->transform().position()), cam->desiredDistance,
                1e-2);

    // Pinching far past the nearest zoom stops there.
    Input::SimulatePinch(4000.0f, 20);
    Run(3.0);
    EXPECT_FLOAT_EQ(cam->desiredDistance, cam->minDistance);
}

TEST_F(DressingTest, PitchDragStopsAtTheLimit) {
    CameraPinchZoom* cam = scene.camera;
    // Starting at 70 makes the drag overshoot: 70 + 25 = 95, which is cut to the limit of 80.
    cam->yDeg = 70.0f;
    Input::TouchDown(0, {300, 3000});
    // The finger needs one frame at its starting point, so that the move is measured from there.
    Tick();
    Input::TouchMove(0, {300, 500});  // 2500 pixels down: 25 degrees more pitch
    Tick();
    EXPECT_FLOAT_EQ(cam->yDeg, 80.0f);
}

TEST_F(DressingTest, DraggingTurnsTheCameraRoundItsTargetAtItsDistance) {
    CameraPinchZoom* cam = scene.camera;
    const float before = cam->xDeg;
    // The drag is spread over 30 frames, yet the total turn depends only on its length: 1500 * 5 *
    // 0.002 = 15 degrees.
    Input::SimulateDrag(1500.0f, 0.0f, 30);
    while (Input::SimulationPending()) Tick();
    EXPECT_NEAR(cam->xDeg - before, 1500.0f * 5.0f * 0.002f, 1e-3);
    const glm::vec3 toTarget = cam->target->transform().position() - cam->transform().position();
    // Orbiting may change the direction to the target but not the distance.
    EXPECT_NEAR(glm::length(toTarget), cam->currentDistance, 1e-3);
    // Turned right: looking along -z, that is partly towards -x; and still at the target.
    EXPECT_LT(cam->transform().forward().x, -0.1f);
    // A dot product of 1 between two unit vectors means they point the same way, so the target is
    // still in the middle of the view.
    EXPECT_NEAR(glm::dot(glm::normalize(toTarget), cam->transform().forward()), 1.0f, 1e-4);
}

TEST_F(DressingTest, GlideIgnoresTheFingersAndHandsBackControlOnArrival) {
    CameraPinchZoom* cam = scene.camera;
    // The goal is set before the glide is switched on, so the first gliding frame already heads
    // for it.
    cam->targetCampos = cam->cameraPos[0] + glm::vec3(4.0f, 3.0f, 2.0f);
    cam->autoCamEnabled = true;
    const float xDegBefore = cam->xDeg;
    // A drag is played during the glide to prove that it has no effect on the yaw.
    Input::SimulateDrag(800.0f, 300.0f, 10);
    int frames = 0;
    // The limit of 1200 frames turns a glide that never ends into a failure instead of a hang.
    while (cam->autoCamEnabled && frames < 60 * 20) {
        Tick();
        ++frames;
        // The yaw is compared only while the drag is still playing, because arrival works the
        // angles out again from the new position.
        if (Input::SimulationPending()) {
            EXPECT_EQ(cam->xDeg, xDegBefore);
        }
    }
    ASSERT_FALSE(cam->autoCamEnabled) << "the glide never arrived";
    const glm::vec3 at = cam->transform().position();
    // Each axis is held to closeRange on its own, so the camera may stop slightly short of the
    // goal.
    EXPECT_LT(std::abs(at.x - cam->targetCampos.x), cam->closeRange);
    EXPECT_LT(std::abs(at.y - cam->targetCampos.y), cam->closeRange);
    // Arrival starts player control afresh from where the camera is.
    EXPECT_EQ(cam->position, at);
    EXPECT_NEAR(cam->distance, glm::length(at - cam->target->transform().position()), 1e-4);
    const glm::vec3 toTarget = glm::normalize(cam->target->transform().position() - at);
    EXPECT_NEAR(glm::dot(toTarget, cam->transform().forward()), 1.0f, 1e-3);
}

// ---- environments, day and night --------------------------------------------------------------------------

TEST_F(DressingTest, SixEnvironmentsInOrderEachWithItsMusic) {
    EnvironmentManager* env = scene.environmentManager;
    ASSERT_EQ(env->environmentList.size(), 6u);
    ASSERT_EQ(scene.soundManager->BGClips.size(), 6u);
    // One index serves all three lists: environment entry, music clip and asset id must stay in
    // the same order, or an environment would play another one's music.
    for (std::size_t i = 0; i < 6; ++i) {
        const EnvironmentId id = content::assets::kModelEnvironments[i];
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(env->environmentList[i].environmentId, id);
        EXPECT_EQ(env->environmentList[i].sceneObject->name, content::assets::EnvironmentObject(id));
        EXPECT_EQ(env->environmentList[i].sceneObject->activeSelf(), id == EnvironmentId::Normal);
        EXPECT_EQ(scene.soundManager->BGClips[i]->name, content::assets::Music(id));
    }
}

TEST_F(DressingTest, LoadingAnEnvironmentSwapsSceneryAndMusic) {
    EnvironmentManager* env = scene.environmentManager;
    engine::AudioSource* music = scene.soundManager->BG.get();
    // Collects the ids of all active scenery, so both a missing environment and an old one left
    // switched on show up.
    auto shown = [&] {
        std::vector<int> ids;
        for (const auto& e : env->environmentList)
            if (e.sceneObject->activeSelf()) ids.push_back(static_cast<int>(e.environmentId));
        return ids;
    };

    env->LoadEnvironment(EnvironmentId::Winter);
    EXPECT_EQ(shown(), std::vector<int>{2});
    // The id is not the list index: Winter has id 2 but is entry 1, and the music follows the
    // entry.
    EXPECT_EQ(music->clip, scene.soundManager->BGClips[1]);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(env->selectedEnvironmentId, EnvironmentId::Winter);
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"Environment: Winter", "Sound: Winter music"}));

    // The same one again restarts its music.
    const std::size_t plays = music->played().size();
    env->LoadEnvironment(EnvironmentId::Winter);
    EXPECT_EQ(shown(), std::vector<int>{2});
    EXPECT_EQ(music->played().size(), plays + 1);

    // An id no entry has: the old one goes, nothing comes, the music plays on.
    env->LoadEnvironment(EnvironmentId::NullEnvironment);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(music->clip, scene.soundManager->BGClips[1]);
    EXPECT_EQ(music->played().size(), plays + 1);

    env->LoadEnvironment(EnvironmentId::Halloween);
    EXPECT_EQ(shown(), std::vector<int>{6});
    EXPECT_EQ(music->clip->name, "music/Halloween");
}

// Follows one full cycle: a minute of day, the blend to night, a minute of night and the blend
// back.
TEST_F(DressingTest, DayLastsAMinuteThenTheSkyBlendsToNightAndBack) {
    EnvironmentManager* env = scene.environmentManager;
    engine::Light* sun = env->directionalLight->GetComponent<engine::Light>();
    // The night lights are children of fogLights, and their intensity is ten times the sky's
    // blend.
    auto nightLight = [&](int i) { return env->fogLights->transform().GetChild(i)->gameObject().GetComponent<engine::Light>(); };
    EXPECT_EQ(sun->intensity, 1.0f);
    EXPECT_EQ(nightLight(0)->intensity, 0.0f);

    // 59.9 s and then 0.2 s more straddle the one-minute mark.
    Run(59.9);
    EXPECT_EQ(Blend(), 0.0f);
    // This read also discards the lines so far, so the next check can only find what was said
    // after it.
    EXPECT_FALSE(Said(SaidLines(), "Night falls."));
    Run(0.2);
    EXPECT_GT(Blend(), 0.0f);
    EXPECT_TRUE(Said(SaidLines(), "Night falls."));

    // The sun dims with the sky until it drops below 0.3, and no further.
    float lowest = 1.0f;
    int frames = 0;
    while (!env->nightModeActive && frames++ < 60 * 20) {
        Tick();
        EXPECT_LE(sun->intensity, lowest);
        lowest = sun->intensity;
    }
    ASSERT_TRUE(env->nightModeActive);
    // Closing 1 % of the gap per step leaves 0.99^n of it, which falls below 0.02 after about 390
    // steps. Over 7.8 s that is one step every 0.02 s, not one per frame. The 0.1 s already run
    // past the minute fits in the tolerance.
    EXPECT_NEAR(frames / 60.0, 7.8, 0.2) << "98 % night, each step closing 1 % of the gap";
    EXPECT_LT(sun->intensity, 0.3f);
    // Near 0.3 a step takes off only about 0.003, so the first value below 0.3 is still well above
    // 0.29.
    EXPECT_GT(sun->intensity, 0.29f);
    EXPECT_EQ(sun->shadowStrength, 0.0f);
    EXPECT_GE(Blend(), 0.98f);
    EXPECT_NEAR(nightLight(0)->intensity, Blend() * 10.0f, 1e-4);
    EXPECT_NEAR(nightLight(1)->intensity, Blend() * 10.0f, 1e-4);
    EXPECT_EQ(env->SkyboxTimer, 0.02f) << "the timer restarts when night has come";
    // Kept to show that the sun holds this value all night, although the sky goes on blending.
    const float nightSun = sun->intensity;

    // The night lasts a minute too.
    Run(59.8);
    EXPECT_GE(Blend(), 0.98f);
    EXPECT_EQ(sun->intensity, nightSun);
    EXPECT_FALSE(Said(SaidLines(), "Day breaks."));
    Run(0.4);
    EXPECT_TRUE(Said(SaidLines(), "Day breaks."));
    frames = 0;
    while (env->nightModeActive && frames++ < 60 * 20) Tick();
    ASSERT_FALSE(env->nightModeActive);
    EXPECT_LE(Blend(), 0.02f);
    EXPECT_EQ(sun->shadowStrength, 1.0f);
    // Day is declared once the blend is down to 0.02, so the sun is then at about 0.98 and still
    // rising with the sky.
    EXPECT_NEAR(sun->intensity, 1.0f - Blend(), 1e-5);
    EXPECT_NEAR(nightLight(0)->intensity, Blend() * 10.0f, 1e-4);
}

// ---- sounds -----------------------------------------------------------------------------------------------

TEST_F(DressingTest, EffectsOverlapOnTheEffectSourceAndAreNarrated) {
    SoundManager* sound = SoundManager::SharedManager();
    ASSERT_EQ(sound, scene.soundManager);
    engine::AudioSource* sfx = sound->audioSrcSfx.get();
    // Drops earlier plays, so that the count and the indices below refer to this test's sounds
    // only.
    sfx->ClearPlayed();
    struct Case {
        void (SoundManager::*play)();
        const char* said;
    } const cases[] = {
        {&SoundManager::PlayHatchSFX, "Sound: hatch"},
        {&SoundManager::PlayFeedSFX, "Sound: feed"},
        {&SoundManager::PlayTapAnswerButton, "Sound: tap answer"},
        {&SoundManager::PlayQuestionAppear, "Sound: question appear"},
        {&SoundManager::PlayEggCrackSound, "Sound: egg crack"},
    };
    for (const Case& c : cases) {
        (sound->*c.play)();
        EXPECT_EQ(SaidLines(), std::vector<std::string>{c.said});
    }
    // Asserted because entries 0 and 4 are read directly below.
    ASSERT_EQ(sfx->played().size(), 5u);
    // One-shots can sound on top of each other, where setting the source's clip would replace what
    // is playing.
    for (const auto& record : sfx->played()) EXPECT_TRUE(record.oneShot);
    EXPECT_EQ(sfx->played()[0].clip, content::assets::kHatchSound);
    // The crack sound is drawn at random, so only the start of its name is fixed; a match at
    // position 0 is a prefix test.
    EXPECT_EQ(sfx->played()[4].clip.rfind("sound/egg_crack_", 0), 0u);
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(sfx->clip, nullptr) << "one-shots leave the source's own clip alone";
}

TEST_F(DressingTest, EggCracksDrawEveryCrackSoundFromTheSeed) {
    SoundManager* sound = scene.soundManager;
    // Seeding and clearing on each call make the returned list depend on the seed alone, not on
    // earlier draws.
    auto draw = [&](std::uint64_t seed) {
        engine::Random::InitState(seed);
        sound->audioSrcSfx->ClearPlayed();
        for (int i = 0; i < 30; ++i) sound->PlayEggCrackSound();
        std::vector<std::string> clips;
        for (const auto& r : sound->audioSrcSfx->played()) clips.push_back(r.clip);
        return clips;
    };
    const auto first = draw(11);
    EXPECT_EQ(draw(11), first);
    EXPECT_NE(draw(12), first);
    // Crack sounds are numbered from 1. Seed 11 is fixed, so whether 30 draws cover them all does
    // not vary from run to run.
    for (int i = 1; i <= content::assets::kEggCrackSounds; ++i)
        EXPECT_NE(std::find(first.begin(), first.end(), content::assets::EggCrackSound(i)), first.end()) << i;
}

TEST_F(DressingTest, MissingSoundsAreSkippedNotFatal) {
    SoundManager* sound = scene.soundManager;
    engine::AudioSource* music = sound->BG.get();
    sound->PlayBGMusic(2);
    const std::size_t plays = music->played().size();
    // Entries past the music list: the environment list may be longer than its music.
    sound->PlayBGMusic(6);
    sound->PlayBGMusic(-1);
    // The six clips have indices 0 to 5, so 6 and -1 lie just outside either end. Neither may
    // restart or replace the Valentine music.
    EXPECT_EQ(music->played().size(), plays);
    EXPECT_EQ(music->clip->name, "music/Valentine");

    // With no clips there is nothing to draw from, and the call must return without playing.
    sound->eggcrackClips.clear();
    sound->audioSrcSfx->ClearPlayed();
    sound->PlayEggCrackSound();
    EXPECT_TRUE(sound->audioSrcSfx->played().empty());
}

// ---- the month counter ------------------------------------------------------------------------------------

TEST_F(DressingTest, MonthCounterCountsFromOneAndSurvivesARestart) {
    // Increments add up from step to step: 0 + 1 + 1 + 1 + 16 = 19. The counter reads 1 before
    // anything is stored and still 1 after the first increment.
    struct Step {
        int increments, expected;
    } const steps[] = {{0, 1}, {1, 1}, {1, 2}, {1, 3}, {16, 19}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.increments; ++i) GameManager::UpdateTotalBattleId();
        EXPECT_EQ(GameManager::getTotalBattleId(), s.expected);
    }
    // Closing and reopening the preferences in the same folder stands in for a restart, so the
    // value has to come from disk.
    engine::Prefs::Close();
    engine::Prefs::Open(dir.path());
    EXPECT_EQ(GameManager::getTotalBattleId(), 19);
    // The default of 0 differs from the expected 19, so a missing key cannot pass.
    EXPECT_EQ(engine::Prefs::GetInt("TotalBattleId", 0), 19);
}

// ---- replay -----------------------------------------------------------------------------------------------

// One scripted session from a fresh process: what each frame showed and every line and sound.
std::string Session(const std::string& folder, std::uint64_t seed) {
    std::filesystem::create_directories(folder);
    // The reset comes before the folder, the seed and the scene are set up, so nothing from an
    // earlier session leaks into this one.
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder);
    engine::Random::InitState(seed);
    content::BuildAppDelegate();
    content::RegisterProductTemplates();
    content::SceneDressing scene = content::BuildSceneDressing();
    std::ostringstream out;
    // Writes one camera line per frame, then the narration of that frame. The stream prints six
    // significant digits, so smaller differences do not count.
    auto frame = [&] {
        engine::Engine::Instance().Tick(1.0 / 60);
        const auto& t = scene.camera->transform();
        out << t.position().x << ',' << t.position().y << ',' << t.position().z << ' ' << t.rotation().w << ','
            << t.rotation().x << ',' << t.rotation().y << ' ' << Blend() << '\n';
        for (const auto& line : engine::Narration::Take()) out << line << '\n';
    };
    frame();
    Input::SimulateDrag(600, -200, 20);
    Input::SimulatePinch(150, 10);
    for (int i = 0; i < 40; ++i) {
        // Ten crack sounds, at i = 0, 4 and so on to 36, each drawing from the seeded generator.
        if (i % 4 == 0) scene.soundManager->PlayEggCrackSound();
        frame();
    }
    scene.environmentManager->LoadEnvironment(EnvironmentId::Easter);
    // The random x offset carries the seed into the camera's path, since the narration uses the
    // same words for every crack sound.
    scene.camera->targetCampos = scene.camera->cameraPos[0] + glm::vec3(engine::Random::Range(-5.0f, 5.0f), 2, 0);
    scene.camera->autoCamEnabled = true;
    for (int i = 0; i < 120; ++i) frame();
    return out.str();
}

TEST_F(DressingTest, TheSameSeedAndScriptGiveTheSameFrames) {
    // Every session gets its own folder, so preferences saved by one cannot influence the next.
    const std::string first = Session(dir.path() + "/first", 4242);
    EXPECT_EQ(Session(dir.path() + "/again", 4242), first);
    EXPECT_NE(Session(dir.path() + "/other", 4243), first);
    // Two transcripts that both lacked these events could still be equal, so their presence is
    // checked as well.
    EXPECT_NE(first.find("Sound: egg crack"), std::string::npos);
    EXPECT_NE(first.find("Environment: Easter"), std::string::npos);
}

}  // namespace
