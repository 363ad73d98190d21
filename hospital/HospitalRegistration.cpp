/*
 * Makes the hospital's component types known to the engine's registry and installs two hooks: one
 * that sickens waiting characters when the clinic opens, and one that adds hospital details to the
 * dump of a scene object. The dump hook wraps whichever inspector was installed before it, then
 * calls AddSickness, which in turn uses StateName to turn animator hashes into readable names. A
 * static flag lets the whole set-up run once, however often it is called.
 */
#include "hospital/HospitalRegistration.h"

#include "foundation/SceneBuilder.h"
#include "characters/CharacterBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "hospital/AnimationHoverAction.h"
#include "hospital/CareHoverActions.h"
#include "hospital/CureHoverAction.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/DrawHoverAction.h"
#include "hospital/HairColorChangeHoverAction.h"
#include "hospital/IEBathTub.h"
#include "hospital/IECommonInteractor.h"
#include "hospital/IECommonMouth.h"
#include "hospital/IEPetDryerArea.h"
#include "hospital/IEPetPath.h"
#include "hospital/IENewBornDelivery.h"
#include "hospital/IEPoopArea.h"
#include "hospital/IEWeightMachine.h"
#include "hospital/IODough.h"
#include "hospital/IODoughMaker.h"
#include "hospital/IOIceCreamTub.h"
#include "hospital/IOLiquidEffectHandler.h"
#include "hospital/IOPetPoopArea.h"
#include "hospital/IOScoop.h"
#include "hospital/IOShampooBottle.h"
#include "hospital/IOToppingMachine.h"
#include "hospital/IOHover.h"
#include "hospital/IOElevateControl.h"
#include "hospital/IOMRIMachine.h"
#include "hospital/IORobotArm.h"
#include "hospital/Joint.h"
#include "hospital/IOXRayMachine.h"
#include "hospital/IOSonographyMachine.h"
#include "hospital/IEEyeVisualTesting.h"
#include "hospital/IOBloodTestMachine.h"
#include "hospital/IOElectroCardiogramMachine.h"
#include "hospital/IMachine.h"
#include "hospital/IOButton.h"
#include "hospital/IOSelector.h"
#include "hospital/IOSelectorButton.h"
#include "hospital/IOTapAction.h"
#include "hospital/PlatformMover.h"
#include "hospital/PointerEventAction.h"
#include "hospital/IOAcidityMachine.h"
#include "hospital/IEBonFire.h"
#include "hospital/IOChameleon.h"
#include "hospital/IOClawMachine.h"
#include "hospital/IOFlyingBird.h"
#include "hospital/IOInstantiateWithTween.h"
#include "hospital/IOJoyStickHandle.h"
#include "hospital/IOMovableSlot.h"
#include "hospital/IORopeHandle.h"
#include "hospital/IOSecretDoor.h"
#include "hospital/IOWoodLog.h"
#include "hospital/ISystemSetter.h"
#include "hospital/SelfDestroyer.h"
#include "hospital/IOCard.h"
#include "objects/DigitDisplay.h"
#include "hospital/IOCardDisplay.h"
#include "hospital/IOCardSpawner.h"
#include "hospital/IOStethoscopeNob.h"
#include "hospital/IOHandle.h"
#include "hospital/IODentalMachineTool.h"
#include "hospital/IOShockPad.h"
#include "hospital/IOSyringeBottle.h"
#include "hospital/IOLaserGun.h"
#include "hospital/IOPainMachine.h"
#include "hospital/IOVirusMachine.h"
#include "hospital/IOVirus.h"
#include "hospital/IODisplayMedicine.h"
#include "hospital/IOSimpleInjection.h"
#include "hospital/SyringeHoverAction.h"
#include "hospital/IOMedicine.h"
#include "hospital/IOPoop.h"
#include "hospital/IOSalinePack.h"
#include "hospital/IOTooth.h"
#include "hospital/IObjectHolder.h"
#include "hospital/OxygenMask.h"
#include "hospital/IEVirusMachine.h"
#include "hospital/IOVirusMachineHandle.h"
#include "hospital/IOMoodMachine.h"
#include "hospital/XRayMachine.h"
#include "hospital/IOXraySheet.h"
#include "hospital/IOAmbulance.h"
#include "hospital/Rope.h"
#include "hospital/OnSelectActions.h"
#include "hospital/PetWeirdBehaviour.h"
#include "hospital/PlayHoverActions.h"
#include "hospital/RotateHoverAction.h"
#include "hospital/VfxHoverAction.h"

namespace Game::inline Hospital {

namespace {
// Turns a state hash into the name used in the controller. An animator without a controller, a
// controller without layers, a zero hash and a hash not found in the layer each give an empty
// string, so callers can write the result straight into the dump.
std::string StateName(const engine::Animator* a, int hash) {
  const auto& c = a->controller();
  if (!c || c->layers().empty() || hash == 0) return "";
  // Searches the first layer alone, which matches the layer index 0 that AddSickness asks the
  // animator about. A hash from another layer may find no name here.
  const auto& layer = c->layers().front();
  const int i = layer.FindState(hash);
  // FindState reports a miss with a negative index, so the sign is tested before the cast to
  // size_t; cast first, -1 would become a huge index.
  return i >= 0 ? layer.states[static_cast<size_t>(i)].name : "";
}

// Beside a character's record in the headless dump: its sickness and what
// its animator's base layer plays, so play can be checked from outside.
void AddSickness(engine::SceneObject* o, nlohmann::json& out) {
  auto* sick = o ? o->GetComponent<CharacterWeirdBehaviour>() : nullptr;
  // Objects without the sickness component get no "sickness" key at all, so a reader of the dump
  // can tell "not a patient" from "isSick": false.
  if (!sick) return;
  // Each inner pair starts with a string, so the JSON library builds an object from the list, not
  // an array of arrays. The sickness value goes through ToString to appear as text.
  out["sickness"] = {{"isSick", sick->IsSick()},
                     {"animation", sick->SicknessAnimation()},
                     {"currentSickness", ToString(sick->_currentSickness)},
                     {"waitingForNext", sick->IsWaitingForSickness()}};
  CharacterBehaviour* ch = sick->Character();
  // The character's own animator is preferred; the one on this same object is used when no
  // character is bound. If neither exists, the sickness part already written stays and
  // "animatorBase" is left out.
  engine::Animator* a = ch ? ch->CharacterAnimator() : o->GetComponent<engine::Animator>();
  if (!a) return;
  const engine::AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(0);
  nlohmann::json base = {{"state", StateName(a, now.shortNameHash)}, {"normalizedTime", now.normalizedTime}};
  // The "next" key appears just while a blend between states is under way, so its presence tells a
  // reader that "state" is about to be left. A dump taken between transitions has "state" and
  // "normalizedTime" alone.
  if (a->IsInTransition(0)) base["next"] = StateName(a, a->GetNextAnimatorStateInfo(0).shortNameHash);
  out["animatorBase"] = std::move(base);
}
}  // namespace

void RegisterHospitalComponents() {
  // The guard matters most for the inspector set at the end: a second run would fetch the hook
  // installed by the first and wrap it again, so each object would go through AddSickness twice.
  // The flag is set before the work starts, so a nested call also returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  // A new hospital component needs its own line in this list and its header among the includes
  // above. The groups are for the reader; each call stands by itself.
  Register<CharacterWeirdBehaviour>();
  Register<PetWeirdBehaviour>();
  Register<IOMedicine>();
  Register<IOTooth>();
  Register<IObjectHolder>();
  Register<IOSalinePack>();
  // Treatment equipment and the machines' games.
  Register<IODentalMachineTool>();
  Register<IOShockPad>();
  Register<IOSyringeBottle>();
  Register<IOLaserGun>();
  Register<IOPainMachine>();
  Register<IOVirusMachine>();
  Register<IOVirus>();
  Register<IODisplayMedicine>();
  Register<IOSimpleInjection>();
  Register<SyringeHoverAction>();
  Register<IOElevateControl>();
  Register<IOMRIMachine>();
  Register<IORobotArm>();
  Register<Joint>();
  Register<IOXRayMachine>();
  Register<IOSonographyMachine>();
  Register<IEEyeVisualTesting>();
  Register<IOBloodTestMachine>();
  Register<IOElectroCardiogramMachine>();
  Register<IMachine>();
  Register<PlatformMover>();
  Register<IOButton>();
  Register<IOTapAction>();
  Register<IOSelectorButton>();
  Register<PointerEventAction>();
  Register<IOSelector>();
  Register<IOAcidityMachine>();
  Register<IOStethoscopeNob>();
  Register<IOHandle>();
  Register<OxygenMask>();
  Register<Rope>();
  Register<IOAmbulance>();
  Register<IEVirusMachine>();
  Register<IOVirusMachineHandle>();
  Register<IOMoodMachine>();
  Register<XRayMachine>();
  Register<IOXraySheet>();
  // Play objects of the newer rooms.
  Register<IEBonFire>();
  Register<IOChameleon>();
  Register<IOClawMachine>();
  Register<IOFlyingBird>();
  Register<IOInstantiateWithTween>();
  Register<IOJoyStickHandle>();
  Register<IOMovableSlot>();
  Register<IORopeHandle>();
  Register<IOSecretDoor>();
  Register<IOWoodLog>();
  Register<ISystemSetter>();
  Register<SelfDestroyer>();
  // The waiting room's queue tickets.
  Register<IOCard>();
  Register<IOCardDisplay>();
  Register<IOCardSpawner>();
  // Pets' poop and where they do it.
  Register<IOPoop>();
  Register<IEPoopArea>();
  Register<IOPetPoopArea>();
  // The pet salon.
  Register<IOLiquidEffectHandler>();
  Register<IEBathTub>();
  Register<IOShampooBottle>();
  Register<IEPetDryerArea>();
  Register<IEPetPath>();
  Register<IEWeightMachine>();
  Register<IECommonMouth>();
  Register<IECommonInteractor>();
  // Dough, pizza and ice cream.
  Register<IODoughMaker>();
  Register<IODough>();
  Register<IOIceCreamTub>();
  Register<IOScoop>();
  Register<IOToppingMachine>();
  Register<IENewBornDelivery>();
  // Hover tools and their actions.
  Register<IOHover>();
  Register<AnimationHoverAction>();
  Register<AnimationVfxHoverAction>();
  Register<OnSelectAnimationAction>();
  Register<OnSelectSoundAction>();
  Register<OnSelectVfxAction>();
  Register<SoundHoverAction>();
  Register<RotateHoverAction>();
  Register<RotateOnSelectHoverAction>();
  Register<VfxHoverAction>();
  Register<DentalToolHoverAction>();
  Register<EyeDropHoverAction>();
  Register<CureHoverAction>();
  Register<TeethRemoveHoverAction>();
  Register<ThermometerHoverAction>();
  Register<TattooRemoveHoverAction>();
  Register<DrawHoverAction>();
  Register<FishFoodHoverAction>();
  Register<SpriteChangeHoverAction>();
  Register<HairColorChangeHoverAction>();
  // Declared in the same header as the hair-colour action, so it has no include of its own.
  Register<IOSimpleScissor>();
  // This is an assignment, not a subscription: it replaces whatever handler ClinicOpened held. The
  // lambda captures nothing, so it depends on no object's lifetime.
  SceneBuilder::ClinicOpened = [] { CharacterWeirdBehaviour::SickenWaitingCharacters(); };
  // SetObjectInspector takes a single function, so the present one is read first and captured by
  // value in the new one. Reading it after the set would fetch the new hook instead of the old.
  auto before = engine::ScriptRunner::ObjectInspector();
  engine::ScriptRunner::SetObjectInspector([before](engine::SceneObject* o, nlohmann::json& out) {
    // There may have been no earlier inspector. When there is one it runs first, so the keys
    // written below win if both use the same name.
    if (before) before(o, out);
    AddSickness(o, out);
    // Numbers drawn with digit pictures (tickets, the now-serving display,
    // the hose thermometer) read as text in the dump.
    if (auto* digits = o ? o->GetComponent<DigitDisplay>() : nullptr) out["digits"] = digits->text();
  });
}

}  // namespace Game::Hospital
