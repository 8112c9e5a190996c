#pragma once
#include <optional>
#include <string>

#include "startup/EnvironmentId.h"

// The names of every mesh, material, picture and sound the authored scene uses. The content names assets
// only through these, and a front-end that draws or plays them builds its art from the name alone, so each
// name spells out what it is for:
//
//   "<kind>/product_egg"                        egg model of a kind (template and root object)
//   "<kind>/product<A-E>_<Environment>"         grown model of a kind, stage and environment
//   "<model>/<part>"                            mesh of one part of a model: body, head, wings, tail, shell
//   "Animal/<kind>/<kind><a-e>_<1-4>"           eye-picture material of a kind and stage, picture 1 to 4
//   "nest", "nest/straw"                        the nest template and its mesh
//   "egg/crack_<1-8>"                           crack maps of the egg shell
//   "environment/<Environment>[/<part>]"        an environment's scenery object and its meshes
//   "sky", "sky/day", "sky/night", "sun", "nightlight_<1-2>"  sky materials, the sun, the two night lights
//   "sign/<board>/<letter index>"               a letter of a sign board
//   "sound/<effect>[_<n>]", "music/<Environment>"  effect sounds and each environment's music
//   "fruit/<name>", "emoji/<State>", "sound/emoji_<State>"  feeding and reactions
//   "ui/<name>"                                 pictures of the panels (tutorial hand, egg hint)
//   "fx/<name>"                                 effect templates of the fighting modes
//   "scene/<title>"                             title object of a demo scene
namespace content::assets {

// ---- dragons -------------------------------------------------------------------------------------------
// "A".."E" for stages 1..5; empty otherwise.
std::string StageLetter(int stage);
// The environments that have their own variant of each grown model, in the column order of the templates.
inline constexpr EnvironmentId kModelEnvironments[] = {EnvironmentId::Normal,  EnvironmentId::Winter,
                                                       EnvironmentId::Valentine, EnvironmentId::Easter,
                                                       EnvironmentId::Cinco,   EnvironmentId::Halloween};
inline constexpr int kEyePictures = 4;
inline constexpr int kCrackMaps = 8;

// "2358/product_egg" for stage 0, "2358/productB_Winter" for stage 2 in winter.
std::string ModelName(int kind, int stage, EnvironmentId environment);
// "2358/productB_Winter/body"; part one of "body", "head", "wings", "tail" (grown) or "shell" (egg).
std::string ModelPart(int kind, int stage, EnvironmentId environment, const std::string& part);
// "Animal/2358/2358b_3": suffix "a".."e", picture 1..4.
std::string EyePicture(int kind, const std::string& suffix, int picture);

inline constexpr const char* kNest = "nest";
inline constexpr const char* kNestMesh = "nest/straw";
// "egg/crack_1" .. "egg/crack_8".
std::string CrackMap(int index);

// ---- scene ---------------------------------------------------------------------------------------------
// "Normal", "Winter", ...; "NullEnvironment" for 0.
std::string EnvironmentName(EnvironmentId environment);
// "environment/Winter"; with a part, "environment/Winter/ground".
std::string EnvironmentObject(EnvironmentId environment);
std::string EnvironmentPart(EnvironmentId environment, const std::string& part);
inline constexpr const char* kSky = "sky";
// The fixed day and night skies of the showcase scene.
inline constexpr const char* kSkyDay = "sky/day";
inline constexpr const char* kSkyNight = "sky/night";
inline constexpr const char* kSun = "sun";
// "nightlight_1", "nightlight_2".
std::string NightLight(int index);

// ---- sounds --------------------------------------------------------------------------------------------
inline constexpr int kEggCrackSounds = 3;
// "sound/egg_crack_1" .. "sound/egg_crack_3".
std::string EggCrackSound(int index);
inline constexpr const char* kHatchSound = "sound/hatch";
inline constexpr const char* kFeedSound = "sound/feed";
inline constexpr const char* kTapAnswerSound = "sound/tap_answer";
inline constexpr const char* kQuestionAppearSound = "sound/question_appear";
// "music/Winter".
std::string Music(EnvironmentId environment);

// ---- feeding, reactions, panels (used by the panel content) ----------------------------------------------
// "fruit/apple".
std::string Fruit(const std::string& name);
// "emoji/Happy" and "sound/emoji_Happy" (State is the reaction's name: Happy, Angry, Sad, ...).
std::string EmojiPicture(const std::string& state);
std::string EmojiSound(const std::string& state);
// "ui/tutorial_hand".
std::string UiPicture(const std::string& name);
// "scene/Snow".
std::string SceneTitle(const std::string& title);
// "sign/Yard/3": letter 3 of the sign "Yard".
std::string SignLetter(const std::string& board, int index);
// "fx/LevelUp".
std::string Effect(const std::string& name);

// ---- reading a name back ---------------------------------------------------------------------------------
struct AssetInfo {
    enum class Category { Model, EyePicture, Nest, CrackMap, Environment, Sky, Sun, NightLight, Sound, Music,
                          Fruit, Emoji, Ui, SceneTitle, Effect, Sign };
    Category category = Category::Model;
    int kind = 0;           // dragon kind, 0 when none
    int stage = -1;         // 0 egg, 1..5 grown, -1 when none
    EnvironmentId environment = EnvironmentId::NullEnvironment;
    std::string part;       // mesh part, sound or fruit or emoji or picture name, environment part
    int index = 0;          // picture, crack map, night light or sound number; 0 when none
};
// What a name is for; nothing for a name these functions do not make.
std::optional<AssetInfo> Describe(const std::string& name);

}  // namespace content::assets
