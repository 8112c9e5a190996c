/*
 * Checks the registry that maps a path and an asset type to a shared asset, and the templates that
 * build object trees. The fixture registers one material, sprite, clip and template before each
 * test, and the tests load them, change them through the returned pointer, replace them or reset
 * the registry. Lookups that fail answer null, and a missing template also logs a warning.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ProcessState.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Resources;

struct ResourcesTest : ::testing::Test {
    testing_support::TempDataDir dir;
    // ResetForgetsEveryAsset expects exactly one material path, so another material registered
    // here would break it.
    void SetUp() override {
        Material eyes("2358a_1");
        eyes.SetTexture("_MainTex", "2358a_eye1");
        Resources::Register("Animal/2358/2358a_1", eyes);
        Resources::Register("Sprites/Happy", engine::Sprite{"Happy", "emoji_sheet"});
        Resources::Register("Sounds/eggcrack1", engine::AudioClip{"eggcrack1", 0.4});
        // The function receives the parent and must answer the root it made. The renderer sits on
        // the child "Shell", not on the root, so a search has to go down into the children to find
        // it.
        Resources::RegisterTemplate(engine::Template{"2358", [](GameObject* parent) {
                                                         GameObject* root = GameObject::Create("2358_egg", parent);
                                                         GameObject::Create("Shell", root)
                                                             ->AddComponent<engine::Renderer>();
                                                         return root;
                                                     }});
    }
};

TEST_F(ResourcesTest, LoadAnswersTheAssetRegisteredUnderThatPathAndType) {
    auto eyes = Resources::Load<Material>("Animal/2358/2358a_1");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->name, "2358a_1");
    EXPECT_EQ(eyes->mainTexture(), "2358a_eye1");
    ASSERT_NE(Resources::Load<engine::AudioClip>("Sounds/eggcrack1"), nullptr);
    EXPECT_DOUBLE_EQ(Resources::Load<engine::AudioClip>("Sounds/eggcrack1")->length, 0.4);
    EXPECT_EQ(Resources::Load<engine::Sprite>("Sprites/Happy")->texture, "emoji_sheet");

    // Misses: another picture number, another stage, a case change, a near path, the wrong type.
    for (const char* path : {"Animal/2358/2358a_2", "Animal/2358/2358b_1", "animal/2358/2358a_1",
                             "Animal/2358/2358a_1/", "/Animal/2358/2358a_1", "Animal/2358", ""}) {
        // Paths are compared exactly: case, and a slash at either end, make a different key.
        EXPECT_EQ(Resources::Load<Material>(path), nullptr) << path;
    }
    // The type is part of the key, so a path that exists for a material is a miss for a sprite.
    EXPECT_EQ(Resources::Load<engine::Sprite>("Animal/2358/2358a_1"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Sounds/eggcrack1"), nullptr);
}

TEST_F(ResourcesTest, LoadedMaterialIsSharedSoTheSkyChangesForEveryone) {
    Resources::Register("Skybox/Blended", Material("Blended"));
    // Load hands out the registered object itself. A value written through this pointer is
    // therefore there for the next Load.
    Resources::Load<Material>("Skybox/Blended")->SetFloat("_Blend", 0.6f);
    EXPECT_FLOAT_EQ(Resources::Load<Material>("Skybox/Blended")->GetFloat("_Blend"), 0.6f);

    // A later registration under the same path replaces the asset.
    Resources::Register("Skybox/Blended", Material("Night"));
    EXPECT_EQ(Resources::Load<Material>("Skybox/Blended")->name, "Night");
}

TEST_F(ResourcesTest, InstantiateBuildsARegisteredTemplateAndAnswersNullForAMissingOne) {
    GameObject* holder = GameObject::Create("ProductAnimation");
    GameObject* egg = engine::Instantiate("2358", holder);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->name, "2358_egg");
    EXPECT_EQ(egg->parent(), holder);
    EXPECT_NE(egg->GetComponentInChildren<engine::Renderer>(), nullptr);
    // No parent is given here; the template function still runs and makes a separate tree.
    EXPECT_NE(Resources::Instantiate("2358"), egg) << "each call builds a new copy";

    // Capture begins after the successful calls, so the one warning expected below can only come
    // from the missing template.
    testing_support::LogCapture captured;
    EXPECT_EQ(Resources::Instantiate("9999", holder), nullptr);
    const std::vector<std::string> warnings = captured.Lines(engine::LogLevel::Warning);
    // Has to stop the test when the list is empty, because the next line reads its first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("9999"), std::string::npos);
}

TEST_F(ResourcesTest, ResetForgetsEveryAsset) {
    // Confirms the starting state, so the misses below are known to come from the reset.
    EXPECT_EQ(Resources::Paths<Material>(), std::vector<std::string>{"Animal/2358/2358a_1"});
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Resources::Load<Material>("Animal/2358/2358a_1"), nullptr);
    // Templates are stored as assets under their name, so the reset drops them too.
    EXPECT_EQ(Resources::Load<engine::Template>("2358"), nullptr);
    EXPECT_TRUE(Resources::Paths<engine::AudioClip>().empty());
}

}  // namespace
