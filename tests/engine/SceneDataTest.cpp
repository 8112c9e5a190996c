/*
 * Checks components that hold scene state without showing or playing anything: animator triggers,
 * audio sources, renderer materials, skeletal tracks and the choice of main camera. The tests call
 * a component directly, move time with Tick where it matters, and read the state back. Two clocks
 * are involved: audio follows the real time given to Tick, while skeletal animation follows game
 * time and stops when timeScale is 0.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Time.h"
#include "support/TempDataDir.h"

namespace {

using engine::GameObject;

struct SceneDataTest : ::testing::Test {
    testing_support::TempDataDir dir;
    void Tick(double dt = 1.0 / 60) { engine::Engine::Instance().Tick(dt); }
};

TEST_F(SceneDataTest, AnimatorKeepsATriggerUntilConsumedOrReset) {
    auto* anim = GameObject::Create("btnFruitPlusButton")->AddComponent<engine::Animator>();
    anim->SetTrigger("btnClick");
    anim->SetTrigger("Walk");
    anim->SetTrigger("btnClick");  // set twice before the state machine looked: still one transition
    EXPECT_TRUE(anim->IsTriggerSet("btnClick"));
    // Pending triggers hold each name once, in the order first set; the fired record below keeps
    // every call, repeats included.
    EXPECT_EQ(anim->pendingTriggers(), (std::vector<std::string>{"btnClick", "Walk"}));
    EXPECT_EQ(anim->firedTriggers(), (std::vector<std::string>{"btnClick", "Walk", "btnClick"}));

    // Consuming answers whether the trigger was set and clears it, so a second call answers false.
    EXPECT_TRUE(anim->ConsumeTrigger("btnClick"));
    EXPECT_FALSE(anim->ConsumeTrigger("btnClick"));
    anim->ResetTrigger("Walk");
    EXPECT_FALSE(anim->IsTriggerSet("Walk"));
    anim->SetTrigger("Attack");
    anim->SetTrigger("Idle");
    EXPECT_EQ(anim->ConsumeTriggers(), (std::vector<std::string>{"Attack", "Idle"}));
    EXPECT_TRUE(anim->pendingTriggers().empty());
    // Three calls before the first consume and two after it make five.
    EXPECT_EQ(anim->firedTriggers().size(), 5u) << "the record keeps consumed triggers";

    EXPECT_FALSE(anim->GetBool("Idle")) << "a parameter never set reads no";
    anim->SetBool("Idle", true);
    anim->SetBool("Walk", false);
    EXPECT_TRUE(anim->GetBool("Idle"));
    EXPECT_FALSE(anim->GetBool("Walk"));
}

TEST_F(SceneDataTest, AudioSourceRecordsEveryPlayAndKnowsWhenItHasEnded) {
    auto* sfx = GameObject::Create("SoundManager")->AddComponent<engine::AudioSource>();
    auto crack = std::make_shared<engine::AudioClip>(engine::AudioClip{"eggcrack2", 0.5});
    auto hatch = std::make_shared<engine::AudioClip>(engine::AudioClip{"hatch", 1.0});
    sfx->volume = 0.8f;
    Tick(0.0);
    EXPECT_FALSE(sfx->isPlaying());

    sfx->PlayOneShot(crack);
    sfx->PlayOneShot(crack, 0.5f);  // effects overlap
    sfx->PlayOneShot(nullptr);      // logged, not played
    // The null clip leaves no entry, so only the two crack sounds are counted.
    ASSERT_EQ(sfx->played().size(), 2u);
    EXPECT_EQ(sfx->played()[0].clip, "eggcrack2");
    EXPECT_TRUE(sfx->played()[0].oneShot);
    EXPECT_FLOAT_EQ(sfx->played()[0].volume, 0.8f);
    // The scale given to PlayOneShot multiplies the source's own volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(sfx->played()[1].volume, 0.4f);
    EXPECT_EQ(sfx->clip, nullptr) << "a one-shot leaves the source's clip alone";
    EXPECT_TRUE(sfx->isPlaying());
    Tick(0.4);
    EXPECT_TRUE(sfx->isPlaying());
    // 0.4 + 0.2 = 0.6 s, past the clip's 0.5 s.
    Tick(0.2);
    EXPECT_FALSE(sfx->isPlaying()) << "the crack has ended";

    // Sound runs on real time: a paused game does not stretch it.
    sfx->clip = hatch;
    sfx->Play();
    // Stops game time only; the 0.6 s given to each Tick still counts for audio, and 1.2 s in all
    // outlasts the 1.0 s clip.
    engine::Time::timeScale = 0.0;
    Tick(0.6);
    EXPECT_NEAR(sfx->time(), 0.6, 1e-9);
    Tick(0.6);
    EXPECT_FALSE(sfx->isPlaying());
    engine::Time::timeScale = 1.0;
    ASSERT_EQ(sfx->played().size(), 3u);
    EXPECT_EQ(sfx->played()[2].clip, "hatch");
    EXPECT_FALSE(sfx->played()[2].oneShot);

    sfx->loop = true;
    sfx->Play();
    Tick(2.5);
    EXPECT_TRUE(sfx->isPlaying());
    // A looping clip wraps: 2.5 s into a 1.0 s clip is two full rounds and 0.5 s.
    EXPECT_NEAR(sfx->time(), 0.5, 1e-9);
    sfx->Stop();
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(SceneDataTest, RendererCopiesASharedMaterialBeforeChangingIt) {
    auto eggShell = std::make_shared<engine::Material>("EggShell");
    auto* first = GameObject::Create("Egg 1")->AddComponent<engine::Renderer>();
    auto* second = GameObject::Create("Egg 2")->AddComponent<engine::Renderer>();
    first->setSharedMaterial(eggShell);
    second->setSharedMaterial(eggShell);

    // material() gives this renderer its own copy on first use and the write goes to that copy,
    // whereas sharedMaterial() hands out the common object.
    first->material()->SetTexture("_BumpMap", "crack_3");
    EXPECT_EQ(first->material()->GetTexture("_BumpMap"), "crack_3");
    EXPECT_EQ(first->material()->name, "EggShell");
    EXPECT_FALSE(eggShell->HasTexture("_BumpMap")) << "the other eggs must not crack";
    // The second renderer never asked for material(), so it still holds the original pointer.
    EXPECT_EQ(second->sharedMaterial(), eggShell);

    // The same copy is kept, not a fresh one per call.
    first->material()->SetFloat("_Glossiness", 0.2f);
    // The crack would be gone if material() copied the untouched original again.
    EXPECT_EQ(first->material()->GetTexture("_BumpMap"), "crack_3");

    // Through the shared material the change reaches everyone.
    second->sharedMaterial()->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(eggShell->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));

    auto* noMaterial = GameObject::Create("Nest")->AddComponent<engine::Renderer>();
    // Without a material there is nothing to copy, so callers must expect null.
    EXPECT_EQ(noMaterial->material(), nullptr);
}

TEST_F(SceneDataTest, SkeletalFigureLoopsItsAnimationInGameTime) {
    auto* figure = GameObject::Create("speakerFigure")->AddComponent<engine::SkeletalAnimation>();
    // Lengths in seconds by animation name; wrapping and completion below are worked out from
    // them.
    figure->durations = {{"talk", 2.0}, {"wave", 1.0}};
    figure->Play(0, "talk", true);
    EXPECT_EQ(figure->CurrentAnimation(0), "talk");
    EXPECT_TRUE(figure->IsLooping(0));
    // A track that has played nothing answers an empty name.
    EXPECT_EQ(figure->CurrentAnimation(1), "");

    Tick(1.5);  // the figure joins and starts this frame, and plays from it on
    Tick(1.5);
    engine::Time::timeScale = 0.0;
    Tick(5.0);
    engine::Time::timeScale = 1.0;
    // Two ticks of 1.5 s count and the frozen 5 s do not. TrackTime keeps growing across loops,
    // while AnimationTime wraps at the 2 s length: 3.0 - 2.0 = 1.0.
    EXPECT_DOUBLE_EQ(figure->TrackTime(0), 3.0);
    EXPECT_DOUBLE_EQ(figure->AnimationTime(0), 1.0);

    figure->Play(0, "wave", false);
    EXPECT_DOUBLE_EQ(figure->TrackTime(0), 0.0) << "a new animation starts from its beginning";
    Tick(0.5);
    EXPECT_FALSE(figure->IsComplete(0));
    // Now 1.5 s into a 1.0 s animation that does not loop, so its time stays at 1.0 instead of
    // wrapping.
    Tick(1.0);
    EXPECT_TRUE(figure->IsComplete(0));
    EXPECT_DOUBLE_EQ(figure->AnimationTime(0), 1.0) << "a one-off holds its last pose";
}

TEST_F(SceneDataTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    GameObject* ui = GameObject::Create("UICamera");
    // Added first but without the tag, so it must be passed over.
    ui->AddComponent<engine::Camera>();
    GameObject* rig = GameObject::Create("CameraRig");
    GameObject* mainObject = GameObject::Create("Main Camera", rig);
    mainObject->tag = "MainCamera";
    auto* mainCamera = mainObject->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), mainCamera);

    // Only the parent is switched off. The camera's own object is untouched, yet it no longer
    // counts, because an inactive ancestor makes it inactive.
    rig->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    rig->SetActive(true);
    // The object is active again here, so this tests the component's own switch alone.
    mainCamera->enabled = false;
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
