#pragma once

// The names of the demo scenes' effect pieces. A front-end builds each one's art from the name alone, as it
// does for the rest of the scene (AssetNames.h); every name starts with "effect/" so the art of the yard
// never takes one of them for a dragon, a fruit or an environment.
//
//   "effect/cloud_puff"      one cloud: a cluster of soft white lumps, about 4 wide
//   "effect/storm_cloud"     a dark, flat-bottomed rain cloud
//   "effect/rain_streak"     a falling raindrop drawn as a thin streak, 1 long along -y
//   "effect/snowflake"       a small six-armed flake
//   "effect/hailstone"       a small icy lump
//   "effect/sand_grain"      a tumbling grain of sand
//   "effect/funnel_grain"    a puff of dust of a whirling funnel
//   "effect/bolt"            a forked lightning bolt, 10 tall, hanging from its top
//   "effect/aurora_ribbon"   one upright strip of a ribbon of light, glowing; tinted by its material
//   "effect/loading_icon"    a ring of dots fading round, spun by its object
//   "effect/back_button"     a round plate with a left arrow: the way back to the game
//   "effect/next_button"     a round plate with a right arrow: the effect switcher's button
//   "effect/ground_plate"    a wide flat ground for the demo scenes, 60 across
//   "effect/snow_ground"     the same plate under snow
//   "effect/sand_ground"     the same plate as desert sand
namespace content::assets::effect {

inline constexpr const char* kCloudPuff = "effect/cloud_puff";
inline constexpr const char* kStormCloud = "effect/storm_cloud";
inline constexpr const char* kRainStreak = "effect/rain_streak";
inline constexpr const char* kSnowflake = "effect/snowflake";
inline constexpr const char* kHailstone = "effect/hailstone";
inline constexpr const char* kSandGrain = "effect/sand_grain";
inline constexpr const char* kFunnelGrain = "effect/funnel_grain";
inline constexpr const char* kBolt = "effect/bolt";
inline constexpr const char* kAuroraRibbon = "effect/aurora_ribbon";
inline constexpr const char* kLoadingIcon = "effect/loading_icon";
inline constexpr const char* kBackButton = "effect/back_button";
inline constexpr const char* kNextButton = "effect/next_button";
inline constexpr const char* kGroundPlate = "effect/ground_plate";
inline constexpr const char* kSnowGround = "effect/snow_ground";
inline constexpr const char* kSandGround = "effect/sand_ground";

}  // namespace content::assets::effect
