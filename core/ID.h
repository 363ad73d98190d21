#pragma once
// Kind numbers of every entity in a room. Drop and hover rules compare these
// raw integers (a hover tool's target list against an entity's id), and the
// same numbers are baked into the authored object data, so the values are
// frozen: never renumber, only append.
#include <string>

// Each constant is listed once, as X(name, value); the constants and their
// names below are both made from these lists.
#define PELK_ENTITY_KINDS(X) \
  X(GROUND, 1) \
  X(WALL, 2) \
  X(GROUNDSURFACE, 3) \
  X(SIMPLE, 4) \
  X(BED, 5) \
  X(CHAIR, 6) \
  X(DUSTBIN, 7) \
  X(DUSTBIN_TOP, 8) \
  X(OBSTRUCTWALL, 9) \
  X(PORTAL, 10) \
  X(BOUNCEAREA, 11) \
  X(OBSTRUCTAREA, 12) \
  X(GLASS, 13) \
  X(COUNTER_SURFACE, 14) \
  X(BOUNDARIES, 15) \
  X(BASKET, 16) \
  X(EATABLE, 17) \
  X(LIQUIDFILLER, 18) \
  X(OVEN, 19) \
  X(SIMPLE_PLATE, 20) \
  X(SLIDE, 21) \
  X(TRAMPOLINE, 22) \
  X(EMPTY, 23) \
  X(BUTTERFLY, 24) \
  X(STOVE, 25) \
  X(BOTTLE, 26) \
  X(WATER_PIPE, 27) \
  X(GROWABLEFIELD, 28) \
  X(GROWABLE, 29) \
  X(DRAWINGBOARD, 30) \
  X(CHALK, 31) \
  X(TOWEL, 32) \
  X(STACK, 33) \
  X(LADLE_STAND, 34) \
  X(STICKYOBJECT, 35) \
  X(STICKYBOARD, 36) \
  X(DRONE, 37) \
  X(TRASH, 38) \
  X(CHARACTER_SCAN_MACHINE, 39) \
  X(CHILDREN_SERIALIZER, 40) \
  X(TOYCAR, 41) \
  X(BODYWEAR_HANGER, 42) \
  X(TOWELHANGER, 43) \
  X(CAMERA, 44) \
  X(CLOCK, 45) \
  X(PLASTER_NOTUSED, 46) \
  X(BANDAID, 47) \
  X(FLOATINGTUBE, 48) \
  X(HARVESTFIELD, 49) \
  X(SEED, 50) \
  X(SEEDPACKET, 51) \
  X(SHOVEL, 52) \
  X(WATERGUN, 53) \
  X(UTENSILS, 54) \
  X(HEADWEAR_HANGER, 55) \
  X(TARGET_PRACTICE, 56) \
  X(WATERTAP, 57) \
  X(SCULPTURE, 58) \
  X(GIFTBOX, 59) \
  X(GIFTPACKINGAREA, 60) \
  X(SANTA, 61) \
  X(ANIMALOBJECT, 62) \
  X(CONVEYORBELT, 63) \
  X(BATHTUB, 64) \
  X(BOOK, 65) \
  X(PAINTBOTTLE, 66) \
  X(OBJECTHOLDER, 67) \
  X(LADLE, 68) \
  X(LOCKER, 69) \
  X(LOCKERKEY, 70) \
  X(BASKETBALLGAME, 71) \
  X(PIZZA, 72) \
  X(PHOTO, 73) \
  X(BONFIRE, 74) \
  X(WOODLOG, 75) \
  X(WATERJUG, 76) \
  X(FLOUR, 77) \
  X(DOUGHMAKER, 78) \
  X(BEATER, 79) \
  X(ROTIROLLER, 80) \
  X(DOUGH, 81) \
  X(SAUCE, 82) \
  X(ICECREAMCONE, 83) \
  X(SCOOP, 84) \
  X(ICECREAMTUB, 85) \
  X(DRAGGABLE, 86) \
  X(CREATOROBJECT, 87) \
  X(NOTDRAGGABLE, 88) \
  X(CARDDISPLAY, 89) \
  X(XRAY, 90) \
  X(MACHINEHANDLE, 91) \
  X(SYRINGE, 92) \
  X(WIGHANGER, 93) \
  X(DANCEPLATFORM, 94) \
  X(DANCEAREA, 95) \
  X(WALLDRAWING, 96) \
  X(GRAFFITISTICKER, 97) \
  X(PIANO, 98) \
  X(CAULDRON, 99) \
  X(FISHTANK, 100) \
  X(STRETCHER, 101) \
  X(WHEELCHAIR, 102) \
  X(SALINEPACK, 103) \
  X(MEDICINESCANNER, 104) \
  X(SHOCKPAD, 105) \
  X(EYELENS, 106) \
  X(PLASTICBAG, 107) \
  X(JIGSAWSLOT, 108) \
  X(JIGSAWPIECE, 109) \
  X(HAIRMACHINE, 110) \
  X(SALONCHAIR, 111) \
  X(SHAMPOOBOTTLE, 112) \
  X(REPORT, 113) \
  X(TURTLE, 115) \
  X(CHARACTER, 500) \
  X(CHARACTER_HAND, 501) \
  X(CHARACTER_MOUTH, 502) \
  X(CHARACTER_HEAD, 503) \
  X(BABY_CHARACTER, 504) \
  X(NEW_BORN_BABY_WEAR, 505) \
  X(NEW_BORN_BABY_CHARACTER, 506) \
  X(NEW_BORN_BABY_MOUTH, 1507) \
  X(EYE_WEAR, 508) \
  X(HEAD_WEAR, 509) \
  X(MASKWEAR, 510) \
  X(NECKWEAR, 511) \
  X(BODY_WEAR, 512) \
  X(FOOT_WEAR, 513) \
  X(BABY_PACIFIER, 514) \
  X(COMMON_MOUTH, 515) \
  X(CHARACTER_HAIR, 516) \
  X(WIG, 517) \
  X(GLOVE, 518) \
  X(SALINEBAND, 519) \
  X(STETHOSCOPE, 520) \
  X(PLASTER, 521) \
  X(BABYBODYWEAR, 522) \
  X(BABYHEADWEAR, 523) \
  X(BABYEYEWEAR, 524) \
  X(BABYFOOTWEAR, 525) \
  X(DIAPER, 526) \
  X(BABYMILKBOTTLE, 527) \
  X(NEWBORN_HEADWEAR, 528) \
  X(PETCHARACTER, 529) \
  X(PETSHIRT, 530) \
  X(CHARACTER_PALETTE, 1001) \
  X(PALETTE, 1002) \
  X(MASTER_PALETTE, 1003) \
  X(CREATOR_PALETTE, 6100) \
  X(SKINNEDWALL, 6101) \
  X(SKINNEDFLOOR, 6102) \
  X(WALLPAPER, 6103) \
  X(FLOORPAPER, 6104) \
  X(COLORPAPER, 6105) \
  X(GLITTERPAPER, 6106) \
  X(SCISSOR, 7001) \
  X(HAIRSPRAY, 1002) \
  X(DUG, 7003) \
  X(HAIRDRYER, 7004) \
  X(HAIR_BRUSH, 7005) \
  X(KNIFE, 7006) \
  X(TOOTH_BRUSH, 7007) \
  X(GRASS, 7008) \
  X(SOAPBAR, 7009) \
  X(MAKEUP_BRUSH, 7010) \
  X(LIPSTICK, 7011) \
  X(PERFUME, 7012) \
  X(LIQUID_BOTTLE, 7013) \
  X(GRASSCUTTER, 7017) \
  X(MIC, 7018) \
  X(FIREEXTINGUISHER, 7019) \
  X(GUN, 7020) \
  X(WEAPON, 7021) \
  X(BROOM, 7022) \
  X(MIRROR, 7023) \
  X(OILSPRAY, 7024) \
  X(WATERSPRAY, 7025) \
  X(PAPER, 7026) \
  X(FISHFOODBOTTLE, 7027) \
  X(OXYGENCYLINDER, 7028) \
  X(SALINESTAND, 7029) \
  X(MACHINE1, 7030) \
  X(MACHINE2, 7031) \
  X(AMBULANCEBED, 7032) \
  X(BONE1, 7033) \
  X(BONE2, 7034) \
  X(BONE3, 7035) \
  X(BONE4, 7036) \
  X(BONE5, 7037) \
  X(TESTTUBE, 7038) \
  X(THERMOMETER, 7039) \
  X(PAIN, 7040) \
  X(SYRINGEBOTTLE, 7041) \
  X(DENTALTOOL, 7042) \
  X(EYEDROP, 7043) \
  X(HANDLE, 7044) \
  X(DENTALMACHINETOOL, 7045) \
  X(PHOTOFRAME, 7046) \
  X(PETFOOD, 7047) \
  X(AQUARIUM, 7048) \
  X(WHEEL, 7049) \
  X(WHEEL2, 7051) \
  X(COMMON, 7052) \
  X(POOP, 7053) \
  X(POOPAREA, 7054) \
  X(HAIRSERUM, 7055) \
  X(HAIRSHAMPOO, 7056) \
  X(ANIMATION_PALETTE, 8001) \
  X(HOVER_ANIM, 8002)

#define PELK_MERGE_IDS(X) \
  X(DEFAULT, 0) \
  X(BANANA, 1) \
  X(BREAD, 2) \
  X(BURGER, 3) \
  X(CAPSICUM, 4) \
  X(CHEESE, 5) \
  X(CORN, 6) \
  X(CHOCOCHIPS, 7) \
  X(EGG, 8) \
  X(FISH, 9) \
  X(MEAT, 10) \
  X(MILK, 11) \
  X(ICE, 12) \
  X(POTATO, 13) \
  X(RICE_GRAIN, 14) \
  X(STRAWBERRY, 15) \
  X(SOAP, 16) \
  X(TOMATO, 17) \
  X(GRAPES, 18) \
  X(SAUCE, 19) \
  X(ORANGE, 20) \
  X(APPLE, 21) \
  X(ONION, 22) \
  X(SHELL, 23) \
  X(SPECIALSHELL, 24) \
  X(BUN, 25) \
  X(PATTY, 26) \
  X(FRUIT, 27) \
  X(PLATE, 28) \
  X(GLASS, 29) \
  X(BALLOON, 30) \
  X(DINO1, 31) \
  X(DINO2, 32) \
  X(PLANT1, 33) \
  X(PLANT2, 34) \
  X(PLANT3, 35) \
  X(PET1, 36) \
  X(PET2, 37) \
  X(PET3, 38) \
  X(PET4, 39) \
  X(CARROT1, 40) \
  X(CARROT2, 41) \
  X(CARROT3, 42) \
  X(RADISH1, 43) \
  X(RADISH2, 44) \
  X(RADISH3, 45) \
  X(CastlePillow1, 46) \
  X(CastlePillow2, 47) \
  X(DAIMOND1, 48) \
  X(DAIMOND2, 49) \
  X(DINOEGG1, 50) \
  X(DINOEGG2, 51) \
  X(DINOEGG3, 52) \
  X(DINOEGG4, 53) \
  X(DINOEGG5, 54) \
  X(DINOEGG6, 55) \
  X(Wool1, 56) \
  X(Wool2, 57) \
  X(Wool3, 58) \
  X(Wool4, 59) \
  X(Wool5, 60) \
  X(Wool6, 61) \
  X(Needle, 62) \
  X(VEGETABLES, 63) \
  X(STEAK, 64) \
  X(CHICKEN, 65) \
  X(DOUGH, 66) \
  X(PINEAPPLE, 67) \
  X(SAUSAGE, 68) \
  X(PUMPKIN, 69) \
  X(NOODLES, 70) \
  X(PASTA, 71) \
  X(PANCAKE, 72) \
  X(PIE, 73) \
  X(WAFFLE, 74) \
  X(CHOCOLATE, 75) \
  X(TACO, 76) \
  X(NACHOS, 77) \
  X(SUGAR, 78) \
  X(LETTUCE, 79) \
  X(MACARONI, 80) \
  X(PIZZA, 81) \
  X(Mashroom, 82) \
  X(PIZZABASE, 83) \
  X(BlueBerry, 84) \
  X(OIL, 85) \
  X(WATERJUG, 86) \
  X(FLOUR, 87) \
  X(BEATER, 88) \
  X(ICECREAM, 89) \
  X(ICECREAMCONE, 90) \
  X(ICECREAMCTUB, 91) \
  X(AQUARIUM, 92) \
  X(AQUARIUMOBJECTS, 93) \
  X(PLASTICBAG, 94) \
  X(POOP, 95) \
  X(WHEEL, 96) \
  X(WHEEL2, 97)

#define PELK_HOVER_IDS(X) \
  X(Default, -1) \
  X(Scissor, 7001) \
  X(PetBody, 529) \
  X(CharacterHair, 503) \
  X(CharacterMouth, 502) \
  X(CharacterBody, 500) \
  X(Grass, 7008) \
  X(HairSpray, 1002) \
  X(Shovel, 52) \
  X(Dug, 7003) \
  X(HairDryer, 7004) \
  X(HairBrush, 7005) \
  X(Knife, 7006) \
  X(Eatable, 17) \
  X(ToothBrush, 7007) \
  X(Soap, 7009) \
  X(MakeUpBrush, 7010) \
  X(LipStick, 7011) \
  X(Perfume, 7012) \
  X(LiquidBottle, 7013) \
  X(GrassCutter, 7017) \
  X(Mic, 7018) \
  X(FireExtinguisher, 7019) \
  X(Gun, 7020) \
  X(Weapon, 7021) \
  X(TargetPractice, 56) \
  X(Broom, 7022) \
  X(Mirror, 7023) \
  X(OilSpray, 7024) \
  X(Plate, 20) \
  X(WaterTap, 57) \
  X(Sculpture, 58) \
  X(Ladle, 68) \
  X(Pizza, 72) \
  X(Photo, 73) \
  X(WaterJug, 76) \
  X(Flour, 77) \
  X(DoughMaker, 78) \
  X(Beater, 79) \
  X(RotiRoller, 80) \
  X(Dough, 81) \
  X(Sauce, 82) \
  X(IceCreamCone, 83) \
  X(IceCreamTub, 85) \
  X(XRay, 90) \
  X(Mask, 510) \
  X(MachineHandle, 91) \
  X(Syringe, 92) \
  X(DrawingBoard, 30) \
  X(WallDrawing, 96) \
  X(GraffitiSticker, 97) \
  X(HeadWear, 509) \
  X(EyeWear, 508) \
  X(WaterSpray, 7025) \
  X(Paper, 7026) \
  X(FishFoodBottle, 7027) \
  X(FishTank, 100) \
  X(OxygenCylinder, 7028) \
  X(SalineStand, 7029) \
  X(Machine1, 7030) \
  X(Machine2, 7031) \
  X(AmbulanceBed, 7032) \
  X(Bone1, 7033) \
  X(Bone2, 7034) \
  X(Bone3, 7035) \
  X(Bone4, 7036) \
  X(Bone5, 7037) \
  X(TestTube, 7038) \
  X(Thermometer, 7039) \
  X(Pain, 7040) \
  X(SyringeBottle, 7041) \
  X(SalinePack, 103) \
  X(SalineBand, 519) \
  X(DentalTool, 7042) \
  X(DentalMachineTool, 7045) \
  X(EyeDrop, 7043) \
  X(Handle, 7044) \
  X(ShockPad, 105) \
  X(EyeLens, 106) \
  X(LensEyeWear, 508) \
  X(PhotoFrame, 7046) \
  X(PetFood, 7047) \
  X(Aquarium, 7048) \
  X(HairSerum, 7055) \
  X(HairShampoo, 7056) \
  X(ShampooBottle, 112) \
  X(Report, 113)

namespace Core {

struct ID {
  ID() = delete;

#define PELK_KIND_CONSTANT(name, value) static constexpr int name = value;
  PELK_ENTITY_KINDS(PELK_KIND_CONSTANT)
#undef PELK_KIND_CONSTANT

  // What an object turns into when merged with another (see the merge table).
  enum class MergeID : int {
#define PELK_ENUM_MEMBER(name, value) name = value,
    PELK_MERGE_IDS(PELK_ENUM_MEMBER)
  };

  // Kind of a hover tool, or of the body part / entity a tool acts on. The
  // values are the kind numbers above, so they compare directly with ids.
  enum class HoverID : int {
    PELK_HOVER_IDS(PELK_ENUM_MEMBER)
#undef PELK_ENUM_MEMBER
  };

  // Wearables worn by a character; these must never be thrown away by the
  // dump rule.
  static bool IsCharacterAsset(int id);

  // Constant name of a kind number (the first one in table order when two
  // share a value, e.g. PALETTE for 1002); "" for a number no constant has.
  static const char* NameOf(int id);
};

// Names as written in the tables and saves; "" for a value with no member.
// HoverID 508 reads as "EyeWear" (LensEyeWear shares the value).
const char* ToString(ID::MergeID id);
const char* ToString(ID::HoverID id);
// Exact, case-sensitive member names. False (and `out` untouched) otherwise.
bool TryParse(const std::string& name, ID::MergeID& out);
bool TryParse(const std::string& name, ID::HoverID& out);
// Like TryParse, but logs the unknown name and returns `fallback`.
ID::MergeID MergeIDFromName(const std::string& name, ID::MergeID fallback = ID::MergeID::DEFAULT);
ID::HoverID HoverIDFromName(const std::string& name, ID::HoverID fallback = ID::HoverID::Default);

}  // namespace Core
