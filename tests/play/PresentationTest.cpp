/*
 * Checks which model the shared ProductAnimation builds or looks up for a kind and a stage, and
 * how that model is parented, scaled and animated. The environment is never passed in: it is read
 * from the AppDelegate singleton, so a test that cares about it sets it before asking for a model.
 * Expected names come either from literals or from the content::assets helpers. Time-dependent
 * behaviour is driven by the fixture's Tick and Run.
 */
#include <set>
#include <string>
#include <vector>

#include "DressingFixture.h"
#include "content/AssetNames.h"
#include "engine/Animator.h"
#include "engine/CapsuleCollider.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "model/Objects.h"
#include "play/PlayerAnimchange.h"
#include "play/ProductAnimation.h"
#include "startup/AppDelegate.h"
#include "store/DBProductInfo.h"

namespace {

namespace A = content::assets;

// The environment set here lives in the shared delegate, so it stays in force for later lookups in
// the same test until it is set again.
struct PresentationTest : DressingTest {
    ProductAnimation* models() { return scene.productAnimation; }
    void SetEnvironment(EnvironmentId id) { AppDelegate::SharedManager()->selectedEnvironment = id; }
};

// Stages 1 to 5 become the letters A to E and the environment becomes the suffix, so stage 4 with
// Easter gives productD_Easter. NullEnvironment and the undefined id 9 both fall back to Normal.
TEST_F(PresentationTest, StageAndEnvironmentPickTheModel) {
    struct Case {
        int kind, stage;
        EnvironmentId environment;
        std::string expected;
    } const cases[] = {
        {2358, 2, EnvironmentId::Halloween, "2358/productB_Halloween"},
        {2358, 2, EnvironmentId::NullEnvironment, "2358/productB_Normal"},
        {2358, 1, EnvironmentId::Winter, "2358/productA_Winter"},
        {2358, 5, EnvironmentId::Cinco, "2358/productE_Cinco"},
        {2358, 4, EnvironmentId::Easter, "2358/productD_Easter"},
        {2358, 3, EnvironmentId::Valentine, "2358/productC_Valentine"},
        {2358, 3, static_cast<EnvironmentId>(9), "2358/productC_Normal"},
    };
    for (const Case& c : cases) {
        SetEnvironment(c.environment);
        EXPECT_EQ(models()->GetProductTemplate(c.kind, c.stage).name, c.expected);
    }
    // Stage 0 and stages outside 1 to 5 all give the egg, which has one name whatever the
    // environment.
    for (EnvironmentId id : {EnvironmentId::NullEnvironment, EnvironmentId::Normal, EnvironmentId::Halloween}) {
        SetEnvironment(id);
        for (int stage : {0, 6, -1})
            EXPECT_EQ(models()->GetProductTemplate(2358, stage).name, "2358/product_egg") << stage;
    }
}

TEST_F(PresentationTest, EveryCatalogueKindHasItsEggThirtyModelsAndEyePictures) {
    const auto& kinds = DBProductInfo::GetAllProductInfo();
    ASSERT_FALSE(kinds.empty());
    // Sizes must match before the loop, because the same index i is used in both lists.
    ASSERT_EQ(models()->productTemplateList.allProductTemplates.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i].productid;
        SCOPED_TRACE(kind);
        // Each kind is registered under its number written as text. The list must hold that very
        // object, not an equal copy, and in catalogue order.
        const auto registered = engine::Resources::Load<ProductTemplate>(std::to_string(kind));
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(models()->productTemplateList.allProductTemplates[i], registered) << "catalogue order";
        std::set<std::string> names;
        for (EnvironmentId env : A::kModelEnvironments) {
            SetEnvironment(env);
            for (int stage = 0; stage <= 5; ++stage) {
                const auto& t = registered->GetProductTemplate(stage);
                EXPECT_TRUE(t);
                EXPECT_EQ(t.name, A::ModelName(kind, stage, env));
                names.insert(t.name);
                // Eye pictures are looked up for stages 1 to 5 only, four for each stage.
                if (stage == 0) continue;
                for (int picture = 1; picture <= 4; ++picture)
                    EXPECT_TRUE(engine::Resources::Has<engine::Material>(
                        A::EyePicture(kind, Objects::ProductAgeSuffix(stage), picture)));
            }
        }
        // Five grown stages in six environments give 30 names, and the egg, repeated for each
        // environment, adds just one to the set.
        EXPECT_EQ(names.size(), 31u);
        EXPECT_EQ(models()->GetProductId(kind), kind);
    }
}

// With true as the third argument the model hangs under the ProductAnimation object. The egg test
// passes false without a holder and gets a root object.
TEST_F(PresentationTest, GrownModelCarriesAnimatorEyesAndTaggedHead) {
    SetEnvironment(EnvironmentId::Winter);
    engine::GameObject* model = models()->GetAnimObject(2358, 2, true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, "2358/productB_Winter");
    EXPECT_EQ(model->parent(), &models()->gameObject());

    auto* animator = model->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(model->GetComponent<PlayerAnimchange>(), nullptr);
    auto* eyes = model->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(eyes, nullptr);
    // A new model starts with eye picture 1 of its age letter: stage 2 gives b, hence 2358b_1.
    EXPECT_EQ(eyes->sharedMaterial()->name, "Animal/2358/2358b_1");
    EXPECT_EQ(eyes->mesh, "2358/productB_Winter/body");

    // Exactly one capsule may carry the tag, and it must sit above height 1, which tells the head
    // from colliders lower on the body.
    std::vector<engine::CapsuleCollider*> heads;
    for (auto* c : model->GetComponentsInChildren<engine::CapsuleCollider>())
        if (c->gameObject().tag == "PlayerShark") heads.push_back(c);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_GT(heads[0]->transform().position().y, 1.0f);

    // Every mesh and material of it says what it is for.
    for (auto* r : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        // Describe turns an asset name back into kind, stage and environment. The result can be
        // empty, so it is asserted before it is dereferenced.
        auto info = A::Describe(r->mesh);
        ASSERT_TRUE(info) << r->mesh;
        EXPECT_EQ(info->kind, 2358);
        EXPECT_EQ(info->stage, 2);
        EXPECT_EQ(info->environment, EnvironmentId::Winter);
        EXPECT_TRUE(A::Describe(r->sharedMaterial()->name)) << r->sharedMaterial()->name;
    }

    for (AnimationType type : {AnimationType::Walk, AnimationType::Attack, AnimationType::Idle}) models()->SetAnimation(model, type);
    EXPECT_EQ(animator->firedTriggers(), (std::vector<std::string>{"Walk", "Attack", "Idle"}));
    // A value outside the enum fires no trigger, so the count stays at the three fired above.
    models()->SetAnimation(model, static_cast<AnimationType>(7));
    EXPECT_EQ(animator->firedTriggers().size(), 3u);
}

TEST_F(PresentationTest, EggsNestsAndUnknownKinds) {
    const int firstKind = DBProductInfo::GetAllProductInfo().front().productid;
    // The start dragon is an egg: built at the scene root.
    const auto& dragon = *AppDelegate::SharedManager()->allProductData.at(0);
    engine::GameObject* egg = models()->GetAnimObject(dragon, false);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->name, "2358/product_egg");
    EXPECT_EQ(egg->parent(), nullptr);
    // Guards the GetChild(0) call that follows.
    ASSERT_GT(egg->transform().childCount(), 0);
    EXPECT_NE(egg->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>(), nullptr)
        << "the crack maps go on the first child's renderer";
    models()->SetAnimation(egg, AnimationType::Walk);  // no animator: nothing
    models()->SetAnimation(nullptr, AnimationType::Walk);

    // An explicit holder becomes the parent. The unknown kind 99999 falls back to the first
    // catalogue kind's egg, even though stage 3 was asked for.
    engine::GameObject* holder = engine::GameObject::Create("slot");
    engine::GameObject* stranger = models()->GetAnimObject(99999, 3, false, holder);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->name, A::ModelName(firstKind, 0, EnvironmentId::Normal));
    EXPECT_EQ(stranger->parent(), holder);
    EXPECT_EQ(models()->GetProductId(99999), 2358);

    engine::GameObject* nest = models()->GetEggNest();
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->name, "nest");
    EXPECT_EQ(nest->parent(), &models()->gameObject());
}

TEST_F(PresentationTest, ASecondPresentationRemovesItselfAndTheFirstKeepsItsModels) {
    engine::GameObject* model = models()->GetAnimObject(2358, 1, true);
    auto* second = engine::GameObject::Create("ProductAnimation 2");
    second->AddComponent<ProductAnimation>();
    // The id is copied before the tick, since the second object is gone afterwards and its pointer
    // must not be used.
    const engine::ObjectId secondId = second->id();
    Tick();
    EXPECT_FALSE(engine::Engine::Instance().IsAlive(secondId));
    EXPECT_EQ(ProductAnimation::SharedManager(), models());
    EXPECT_TRUE(engine::Engine::Instance().IsAlive(model->id()));
}

// The path letter does not follow the stage one for one: 0, 2 and 3 all give b. Only stages 1 to 3
// have a scale other than 1.
TEST_F(PresentationTest, TemplatePathsAndScalesOfTheFightingModes) {
    struct Case {
        int stage;
        const char* path;
        float scale;
    } const cases[] = {{0, "2358b", 1.0f}, {1, "2358a", 0.75f}, {2, "2358b", 0.9f},
                       {3, "2358b", 1.05f}, {4, "2358d", 1.0f}, {5, "2358e", 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(models()->GetAnimTemplatePath(2358, c.stage), c.path) << c.stage;
        // The model is always built at stage 2; only the stage given to SetAnimScale varies. The
        // scale lands on the first child, not on the root.
        engine::GameObject* model = models()->GetAnimObject(2358, 2, false);
        models()->SetAnimScale(model, c.stage);
        EXPECT_EQ(model->transform().GetChild(0)->localScale, glm::vec3(c.scale)) << c.stage;
    }
    EXPECT_EQ(models()->GetMaxProductLevel(), 0) << "a new player owns an egg";
}

// The samples sit 0.1 s either side of the switches at 3 and 6 s, then just after the one at 9 s,
// so a drifting period shows up.
TEST_F(PresentationTest, GrownModelsAlternateIdleAndWalkEveryThreeSeconds) {
    engine::GameObject* model = models()->GetAnimObject(2358, 4, true);
    auto* animator = model->GetComponent<engine::Animator>();
    struct Expect {
        double at;
        bool idle, walk;
    } const timeline[] = {{0.1, true, false}, {2.9, true, false}, {3.1, false, true},
                          {5.9, false, true}, {6.1, true, false}, {9.1, false, true}};
    double now = 0.0;
    for (const Expect& e : timeline) {
        // Run takes a duration, so each absolute time is turned into the step from the previous
        // one, such as 2.9 - 0.1 = 2.8.
        Run(e.at - now);
        now = e.at;
        EXPECT_EQ(animator->GetBool("Idle"), e.idle) << e.at;
        EXPECT_EQ(animator->GetBool("Walk"), e.walk) << e.at;
    }
}

}  // namespace
