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
// Each shipped room's own people.
inline constexpr const char* kSurgeon = "95601068bba0455df29451528dff7217";  // the lobby's
inline constexpr const char* kCarer = "601009d854fe1a2d85b1a9a854c06715";    // the lobby's
inline constexpr const char* kVisitor = "0506f4ae35036f9cc64d51fd3e11bef8";  // the lobby's, pregnant
inline constexpr const char* kPorter = "363b0161a81e14b038549ed2cff01ad4";   // the ward's
inline constexpr const char* kParamedic = "f77585688deb06bce5bc7bb56f8c660a";  // the ambulance bay's
inline constexpr const char* kMum = "b04d5969503d65ab56144f554c0edf8e";      // ModernHome01's
inline constexpr const char* kDad = "e6aaa73b65ae648924ae0ecc683594e5";      // ModernHome01's
inline constexpr const char* kDrummer = "a38c9be5a18c95369e22ad86144d40e3";  // the Jukebar's
inline constexpr const char* kSinger = "bd24bb71961cc1ef4f838684a9d12618";   // the Jukebar's
inline constexpr const char* kTailor = "17ee6ded32c3ae8f1204be1bdd509f35";   // the clothes shop's
inline constexpr const char* kShopper = "d62b4c126b1d5a68a1cf461d4c4564ae";  // the clothes shop's
inline constexpr const char* kGrandpa = "9405561afc84fa4bb82878dd21769b07";  // old, in no room
inline constexpr const char* kGrandma = "2f07f5bc5eb24f645c61047e01644b42";  // old, in no room
inline constexpr const char* kDog = "1cf679124c5718c0c187a2fcbe430c5f";      // the pet clinic's
inline constexpr const char* kCat = "b07bf6ebc9f3e1fcd2907fcb9a5d1426";      // the pet clinic's
