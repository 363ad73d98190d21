#pragma once
// The GUIDs of shipped content that tests in several folders name: the
// town's characters (content/prefabs/characters) and a few of its props.
inline constexpr const char* kBoy = "5bb4e2d577f627cb006d7a9721b79e10";
inline constexpr const char* kGirl = "700da09c159579ad065487d646df2ba5";
inline constexpr const char* kPregnant = "f14caa7812009b0f21978e68370756a6";
inline constexpr const char* kBaby = "9640a03ab95cef8e2838601287c37ba4";  // a toddler
inline constexpr const char* kNewBorn = "f49c69d24728fafed7ec5cca5e4135f1";
inline constexpr const char* kPuppy = "dcee2feefeaf271587fe8e50dd28b0be";
inline constexpr const char* kDuck = "ecc743739fc12f95d6c4707b1d9a32ed";
inline constexpr const char* kOxygenMask = "bdfb5df55665fb5b0d1b12687ed15f46";
