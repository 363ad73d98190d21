/*
 * Drives the UI and input layer from queued events to handlers, layout and pixels on a small
 * headless screen. Tests build their objects in code or from scene JSON, queue pointer or key
 * events through Input, and then step frames, which is when the events are handed out. Small
 * recording components write down what reaches them, and the tests compare those lists in order.
 * World rects are read after a canvas update or a frame, and screen captures after a frame, since
 * both depend on work done there. Screen coordinates grow upwards from the bottom left, so the
 * canvas centre is (200, 150).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessScreenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Writes down every pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  ENGINE_COMPONENT(Recorder)
 public:
  // Entries are in order of arrival. The drag deltas grow only on drag events, so they are indexed
  // by drag and not by position in the log.
  std::vector<std::string> log;
  std::vector<Vector2> dragDeltas;
  std::vector<int> pointerIds;
  // Taken from the latest press and not cleared by the release, so a test can read it after a
  // whole tap.
  Camera* pressCamera = nullptr;

  void OnPointerDown(PointerEventData& e) override {
    Note("down", e);
    pressCamera = e.pressEventCamera;
  }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("beginDrag", e); }
  void OnDrag(PointerEventData& e) override {
    Note("drag", e);
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData& e) override { Note("endDrag", e); }

 private:
  // Adds to both lists together, so a pointer id stands at the same index as its event until a
  // test clears one of them.
  void Note(const char* what, const PointerEventData& e) {
    log.emplace_back(what);
    pointerIds.push_back(e.pointerId);
  }
};

// Receives messages by name (for Button's sendMessage).
class MessageSink : public Component {
  ENGINE_COMPONENT(MessageSink)
 public:
  std::vector<std::string> got;
  // Takes the one method name the scene JSON uses and returns false for others, which reports the
  // message as not handled.
  bool ReceiveMessage(const std::string& method, const MessageArg& arg) override {
    if (method != "Ring") return false;
    got.push_back(arg.stringParameter);
    return true;
  }
};

// Writes down enters and exits, with the object's name.
class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  ENGINE_COMPONENT(Hover)
 public:
  // Borrowed from the test and not owned. It has to be set before the first pointer event, because
  // the handlers use it without a null check.
  std::vector<std::string>* out = nullptr;
  void OnPointerEnter(PointerEventData&) override { out->push_back("enter " + GetName()); }
  void OnPointerExit(PointerEventData&) override { out->push_back("exit " + GetName()); }
};

using Log_t = std::vector<std::string>;

// Events wait in a queue until a frame runs, so checks on what handlers received come after a
// step.
void Step(int n = 1) { testing_support::StepFrames(n); }

// Headless 400 x 300 screen, UI and input hooks installed.
class InputUITest : public HeadlessScreenTest {
 protected:
  // The base class goes first to give a fresh world. OpenScreen then remembers the old screen
  // size, which the fixture's TearDown brings back.
  void SetUp() override {
    HeadlessScreenTest::SetUp();
    RegisterUIModule();
    OpenScreen(400, 300);
    // The registry can still hold the type from an earlier test, hence the check. Registration is
    // needed because the scene JSON names this component by a string.
    if (!ComponentRegistry::IsRegistered("MessageSink")) ComponentRegistry::Register<MessageSink>();
  }
  Canvas* MakeCanvas(int sortingOrder = 0) {
    // No parent is given, so the canvas is a root object.
    SceneObject* o = SceneObject::CreateUI("Canvas", nullptr);
    auto* c = o->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }

  // A rect anchored at its parent's centre: `center` relative to it.
  static RectTransform* MakeRect(Component* parent, const std::string& name, Vector2 center, Vector2 size) {
    SceneObject* o = SceneObject::CreateUI(name, parent->transform());
    // transform() returns the base type, while the size and anchored position belong to
    // RectTransform, hence the cast.
    auto* rt = dynamic_cast<RectTransform*>(o->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return rt;
  }

  // The Image is what makes the rect a target for pointers. A bare MakeRect lets them through,
  // which the raycast test relies on for its group object.
  static Image* MakeImage(Component* parent, const std::string& name, Vector2 center, Vector2 size) {
    return MakeRect(parent, name, center, size)->gameObject()->AddComponent<Image>();
  }

  // A camera at the origin seeing 10 world units of height (30 px per unit).
  Camera* MakeWorldCamera() {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    // The camera stands back at z = -10, so colliders with a lower z are nearer to it.
    o->transform()->SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    // The size is half the visible height: 5 gives 10 units over 300 px, which makes 30 px per
    // unit.
    cam->SetOrthographicSize(5);
    // Connects pointer events to 2D colliders seen by this camera.
    o->AddComponent<PhysicsRaycaster2D>();
    return cam;
  }

  // The default 2 x 2 units cover 60 x 60 px on this screen.
  Recorder* MakeWorldTarget(Vector3 pos, Vector2 size = {2, 2}) {
    SceneObject* o = SceneObject::Create("Target");
    o->transform()->SetPosition(pos);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o->AddComponent<Recorder>();
  }

  // Press and release are both queued before the one frame runs, so a whole tap is handled within
  // that frame, in the order queued.
  static void Tap(int id, Vector2 p) {
    Input::PointerDown(id, p);
    Input::PointerUp(id, p);
    Step();
  }

  // Screen centre: the canvas centre and world origin.
  Vector2 Center() const { return {200, 150}; }
};

TEST_F(InputUITest, DragSequenceGoesToThePressedHandlerAndATapClicks) {
  Canvas* canvas = MakeCanvas();
  auto* rec = MakeImage(canvas, "Pad", {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
  const Vector2 p = Center();

  Input::PointerDown(0, p);
  Step();
  // This single move yields two entries, beginDrag and the first drag, and the drag already
  // carries the full delta of 10.
  Input::PointerMove(0, p + Vector2(10, 0));
  Input::PointerMove(0, p + Vector2(10, 0));  // no movement: no drag event
  Input::PointerMove(0, p + Vector2(10, 5));
  Step();
  // Released outside the pad: the pressed object still gets the rest.
  Input::PointerUp(0, p + Vector2(300, 5));
  Step();
  // The third drag comes from the release itself. It happens 290 px away from the last move, so
  // the movement is reported before "up". No click follows, because the press had turned into a
  // drag.
  EXPECT_EQ(rec->log, (Log_t{"down", "beginDrag", "drag", "drag", "drag", "up", "endDrag"}));
  ASSERT_EQ(rec->dragDeltas.size(), 3u);
  EXPECT_EQ(rec->dragDeltas[0], Vector2(10, 0));
  EXPECT_EQ(rec->dragDeltas[1], Vector2(0, 5));
  EXPECT_EQ(rec->dragDeltas[2], Vector2(290, 0));

  rec->log.clear();
  // A press and release in one place click again, which shows that the earlier drag left no state
  // behind.
  Tap(0, p);
  EXPECT_EQ(rec->log, (Log_t{"down", "up", "click"}));
}

TEST_F(InputUITest, DragThresholdDelaysTheDragAndADraggedPressDoesNotClick) {
  EventSystem::pixelDragThreshold = 20;
  Canvas* canvas = MakeCanvas();
  auto* rec = MakeImage(canvas, "Pad", {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
  const Vector2 p = Center();
  Input::PointerDown(0, p);
  // Five pixels are below the threshold of 20, so the press is the one event reported so far.
  Input::PointerMove(0, p + Vector2(5, 0));
  Step();
  EXPECT_EQ(rec->log, (Log_t{"down"}));
  // At 25 px from the press the drag begins. The release back at the starting point adds a second
  // drag, and there is still no click, although the pointer ends where it began.
  Input::PointerMove(0, p + Vector2(25, 0));
  Input::PointerUp(0, p);
  Step();
  EXPECT_EQ(rec->log, (Log_t{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
}

TEST_F(InputUITest, TwoPointersKeepTheirOwnTargets) {
  Canvas* canvas = MakeCanvas();
  auto* left = MakeImage(canvas, "Left", {-100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  auto* right = MakeImage(canvas, "Right", {100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  const Vector2 l = Center() + Vector2(-100, 0), r = Center() + Vector2(100, 0);

  Input::PointerDown(0, l);
  Input::PointerDown(1, r);
  // The events of the two pointers are interleaved on purpose, so a target or last position shared
  // between them would give wrong logs.
  Input::PointerMove(1, r + Vector2(0, 7));
  Input::PointerMove(0, l + Vector2(3, 0));
  // Finger 0 wanders over the right pad: still the left pad's drag.
  Input::PointerMove(0, r);
  Step();
  // Both fingers lift where they last were, so the releases add no further drag events.
  Input::PointerUp(1, r + Vector2(0, 7));
  Input::PointerUp(0, r);
  Step();

  EXPECT_EQ(left->log, (Log_t{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
  EXPECT_EQ(right->log, (Log_t{"down", "beginDrag", "drag", "up", "endDrag"}));
  for (int id : left->pointerIds) EXPECT_EQ(id, 0);
  for (int id : right->pointerIds) EXPECT_EQ(id, 1);
  ASSERT_EQ(left->dragDeltas.size(), 2u);
  // Finger 0 goes from x = 103 to x = 300, so its second delta is 197. It is measured from that
  // finger's own last position and not from finger 1's.
  EXPECT_EQ(left->dragDeltas[1], Vector2(197, 0));
  ASSERT_EQ(right->dragDeltas.size(), 1u);
  EXPECT_EQ(right->dragDeltas[0], Vector2(0, 7));
}

TEST_F(InputUITest, UIButtonOverAWorldColliderTakesThePressFirst) {
  Camera* cam = MakeWorldCamera();
  Recorder* world = MakeWorldTarget({0, 0, 0});
  Canvas* canvas = MakeCanvas();
  auto* button = MakeImage(canvas, "Button", {0, 0}, {40, 40})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  // The centre lies over both the button and the collider, so this tap decides between them.
  Tap(0, Center());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(world->log.empty());

  // Off the button but on the collider (2 world units = 60 px wide).
  Tap(0, Center() + Vector2(25, 0));
  // The button ends 20 px from the centre and the collider 30 px, so a tap at 25 px meets the
  // collider alone.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world->log, (Log_t{"down", "up", "click"}));
  // A press that hit a collider carries the camera that saw it.
  EXPECT_EQ(world->pressCamera, cam);

  // The nearer of two overlapping colliders wins; a collider without a
  // handler in front is passed over.
  Recorder* nearer = MakeWorldTarget({0, 2, -1});
  // At z = -5 this is the closest of the three to the camera, but it has no handler, so the press
  // goes on to the one at z = -1.
  SceneObject* plain = SceneObject::Create("Scenery");
  plain->transform()->SetPosition({0, 2, -5});
  plain->AddComponent<BoxCollider2D>()->SetSize({4, 4});
  MakeWorldTarget({0, 2, 1});
  // 60 px up are two world units, the common centre of these three colliders. The target at the
  // origin reaches up only one unit and is not involved.
  Tap(0, Center() + Vector2(0, 60));
  EXPECT_EQ(nearer->log, (Log_t{"down", "up", "click"}));
}

TEST_F(InputUITest, ScreenHandlersTakeWhatNothingElseTook) {
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas, "Button", {0, 0}, {40, 40})->gameObject()->AddComponent<Button>();
  // These objects have neither a rect nor a collider, so no ray can hit them. They get events
  // solely because they are registered below.
  Recorder* older = SceneObject::Create("Room")->AddComponent<Recorder>();
  Recorder* newer = SceneObject::Create("Overlay")->AddComponent<Recorder>();
  // The order of registration matters: the one added last is asked first.
  EventSystem::AddScreenHandler(older);
  EventSystem::AddScreenHandler(newer);

  Tap(0, Center());  // the button's
  EXPECT_TRUE(newer->log.empty());

  // (10, 10) is well clear of the button, which covers x 180 to 220. The drag then stays with the
  // handler that took the press.
  Input::PointerDown(0, {10, 10});
  Input::PointerMove(0, {30, 10});
  Input::PointerUp(0, {30, 10});
  Step();
  EXPECT_EQ(newer->log, (Log_t{"down", "beginDrag", "drag", "up", "endDrag"}));
  EXPECT_TRUE(older->log.empty());

  // The newest one that is listening gets it.
  newer->SetEnabled(false);
  // The newer handler is still registered but disabled, so the tap moves on to the older one.
  Tap(0, {10, 10});
  EXPECT_EQ(older->log, (Log_t{"down", "up", "click"}));
  EventSystem::RemoveScreenHandler(older);
  older->log.clear();
  // With one handler removed and the other disabled, the tap reaches nobody.
  Tap(0, {10, 10});
  EXPECT_TRUE(older->log.empty());
}

TEST_F(InputUITest, RaycastTargetsWithoutHandlersBlockAndCanBeSeeThrough) {
  struct Case {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;  // a CanvasGroup above the cover
    bool worldGetsIt;
  };
  const Case cases[] = {
      {"blocking cover", true, true, false},
      {"cover not a raycast target", false, true, true},
      {"group does not block raycasts", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the objects of the previous row, whose cover would otherwise still lie over the
    // centre.
    World::Get().Reset();
    MakeWorldCamera();
    Recorder* world = MakeWorldTarget({0, 0, 0});
    Recorder* screen = SceneObject::Create("Room")->AddComponent<Recorder>();
    // Registered to show that it stays out in all three rows: either the cover swallows the press
    // or the collider takes it first.
    EventSystem::AddScreenHandler(screen);
    Canvas* canvas = MakeCanvas();
    RectTransform* group = MakeRect(canvas, "Group", {0, 0}, {400, 300});
    // The group is a parent of the cover, so its setting has to reach down to the image below it.
    group->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.groupBlocks);
    Image* cover = MakeImage(group->gameObject()->transform(), "Cover", {0, 0}, {400, 300});
    cover->SetRaycastTarget(c.raycastTarget);

    Tap(0, Center());
    EXPECT_EQ(!world->log.empty(), c.worldGetsIt);
    EXPECT_TRUE(screen->log.empty());
    // The pointer is held down here because the question is about a pointer on the screen. After
    // the release the answer is false whatever the cover does.
    Input::PointerDown(3, Center());
    Step();
    EXPECT_EQ(EventSystem::IsPointerOverUI(3), !c.worldGetsIt);
    Input::PointerUp(3, Center());
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(3));
  }
}

TEST_F(InputUITest, HigherSortingOrderCanvasAndLaterSiblingsAreHitFirst) {
  Canvas* back = MakeCanvas(0);
  Canvas* front = MakeCanvas(5);
  auto* a = MakeImage(front, "A", {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  auto* b = MakeImage(back, "B", {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
  Tap(0, Center());
  // Three entries are one whole tap: down, up and click.
  EXPECT_EQ(a->log.size(), 3u);
  EXPECT_TRUE(b->log.empty());

  // A later sibling draws over its elder; a child's press climbs to the
  // parent that handles it.
  a->log.clear();
  // Top is added after A on the same canvas and covers the centre, so it is hit before A.
  auto* top = MakeImage(front, "Top", {0, 0}, {50, 50});
  // The child has no handler. The ray still stops at it, and the event is passed up to Top.
  auto* child = MakeImage(top, "Child", {0, 0}, {10, 10});
  auto* topRec = top->gameObject()->AddComponent<Recorder>();
  Tap(0, Center());
  EXPECT_TRUE(a->log.empty());
  EXPECT_EQ(topRec->log, (Log_t{"down", "up", "click"}));
  // The raycast itself names the object that was hit, the child, and not the parent that handles
  // the press.
  EXPECT_EQ(EventSystem::RaycastAll(Center()), child->gameObject());
}

TEST_F(InputUITest, PointerEnterAndExitFollowTheHoveredHierarchy) {
  Log_t log;
  Canvas* canvas = MakeCanvas();
  Image* panel = MakeImage(canvas, "Panel", {0, 0}, {200, 200});
  Image* a = MakeImage(panel, "A", {-50, 0}, {40, 40});
  Image* b = MakeImage(panel, "B", {50, 0}, {40, 40});
  // The list is set right after the component is added, before any pointer moves.
  for (Component* c : std::vector<Component*>{panel, a, b}) c->gameObject()->AddComponent<Hover>()->out = &log;

  Input::PointerMove(-1, Center() + Vector2(-50, 0));  // the mouse hovers without a press
  Input::PointerMove(-1, Center() + Vector2(50, 0));
  // The panel starts at (100, 50), so (5, 5) is outside the whole hierarchy.
  Input::PointerMove(-1, {5, 5});
  Step();
  // Enter and exit run from the child up to its parent. Going from A to B, the panel is a common
  // ancestor and gets neither. The three moves are handled in one frame, so they are not merged
  // into the last one.
  EXPECT_EQ(log, (Log_t{"enter A", "enter Panel", "exit A", "enter B", "exit B", "exit Panel"}));
}

TEST_F(InputUITest, RectTransformPlacesRectsFromAnchorsAndPivot) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect local;      // rect()
    Rect world;      // screen pixels; the parent covers (100,50)-(300,250)
  };
  // The size is the anchors' share of the parent plus sizeDelta. With the margins: 200 - 20 = 180
  // wide and 200 - 40 = 160 high. For the top half: 100 - 10 = 90 high, with the bottom pivot 10
  // above the parent's middle, so it starts at y = 150 + 10 = 160.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {180, 140, 40, 20}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {0, 0, 40, 20}, {110, 55, 40, 20}},
      {"top-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {-40, -20, 40, 20},
       {260, 230, 40, 20}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-90, -80, 180, 160},
       {110, 70, 180, 160}},
      {"stretched across the top half", {0, 0.5f}, {1, 1}, {0.5f, 0}, {0, 10}, {0, -10}, {-100, 0, 200, 90},
       {100, 160, 200, 90}},
  };
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect(canvas, "Parent", {0, 0}, {200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(parent, "R", {0, 0}, {100, 100});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchored);
    rt->SetSizeDelta(c.sizeDelta);
    // The local rect is right as soon as the setters return. The world corners are read only after
    // the canvas update below.
    const Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.x, c.local.x);
    EXPECT_FLOAT_EQ(r.y, c.local.y);
    EXPECT_FLOAT_EQ(r.width, c.local.width);
    EXPECT_FLOAT_EQ(r.height, c.local.height);
    Canvas::ForceUpdateCanvases();
    Vector3 w[4];
    rt->GetWorldCorners(w);
    // Corner 0 is the bottom left and corner 2 the top right, which together fix the rect.
    EXPECT_NEAR(w[0].x, c.world.x, 1e-3);
    EXPECT_NEAR(w[0].y, c.world.y, 1e-3);
    EXPECT_NEAR(w[2].x, c.world.xMax(), 1e-3);
    EXPECT_NEAR(w[2].y, c.world.yMax(), 1e-3);
    // Removed at once, so the next row starts with an empty parent.
    DestroyImmediate(rt->gameObject());
  }
}

TEST_F(InputUITest, RectTransformOffsetsSizesAndDirectMoves) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect(canvas, "Parent", {0, 0}, {200, 100});
  RectTransform* rt = MakeRect(parent, "R", {0, 0}, {10, 10});
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -5});
  // The offsets count from the parent's edges, and a negative offsetMax points inwards: 200 - 10 -
  // 30 = 160 wide and 100 - 20 - 5 = 75 high.
  EXPECT_EQ(rt->rect().size(), Vector2(160, 75));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -5));

  // The anchors span the parent's 200 px, so a width of 50 means a sizeDelta of -150 and not of
  // 50.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(rt->rect().width, 50);

  // Moving the transform itself (as a tween does) moves the anchored position.
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});
  rt->SetLocalPosition({12, -3, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(12, -3));
  // Resizing the parent keeps the anchored position relative to the anchors.
  rt->SetAnchors({1, 1}, {1, 1});
  parent->SetSizeDelta({300, 100});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(12, -3));
  // The local position counts from the parent's centre. Its right edge is now 150 away, and the
  // anchored 12 on top gives 162.
  EXPECT_FLOAT_EQ(rt->localPosition().x, 162);
}

TEST_F(InputUITest, CanvasScalerScalesTheCanvasToTheReferenceResolution) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {800, 600};
  // Width and height both give 0.5 here (400 / 800 and 300 / 600), so the weight between them does
  // not affect the result.
  scaler->matchWidthOrHeight = 0.5f;
  RectTransform* corner = MakeRect(canvas, "Corner", {0, 0}, {100, 100});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // Inside the canvas, sizes are in reference units, so the rect is 800 x 600 although the screen
  // is 400 x 300.
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(800, 600));
  const Rect w = corner->worldRect();
  // 100 units are 50 px at half scale, so the corner piece starts at 400 - 50 = 350 and 300 - 50 =
  // 250.
  EXPECT_NEAR(w.x, 350, 1e-3);
  EXPECT_NEAR(w.y, 250, 1e-3);
  EXPECT_NEAR(w.width, 50, 1e-3);
}

TEST_F(InputUITest, LayoutGroupsPlaceTheirChildren) {
  Canvas* canvas = MakeCanvas();
  // A row: padding 10, spacing 5, preferred widths 50/30/20, sizes controlled,
  // no expansion, children centred vertically.
  RectTransform* row = MakeRect(canvas, "Row", {0, 0}, {300, 100});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->padding = {10, 10, 10, 10};
  h->spacing = 5;
  h->childForceExpandWidth = false;
  h->childForceExpandHeight = false;
  h->childAlignment = TextAnchor::MiddleLeft;
  const float widths[] = {50, 30, 20};
  std::vector<RectTransform*> kids;
  for (float w : widths) {
    // The size of 1 x 1 is a throwaway: the group has to replace it with the preferred size.
    RectTransform* k = MakeRect(row, "K", {0, 0}, {1, 1});
    auto* e = k->gameObject()->AddComponent<LayoutElement>();
    e->preferredWidth = w;
    e->preferredHeight = 40;
    kids.push_back(k);
  }
  // One ignored child takes no room.
  MakeRect(row, "Ignored", {0, 0}, {10, 10})->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  Canvas::ForceUpdateCanvases();
  // The row covers x 50..350, y 100..200 on screen.
  const float expectX[] = {60, 115, 150};
  // Left edges add up from the padding: 50 + 10 = 60, then 60 + 50 + 5 = 115, then 115 + 30 + 5 =
  // 150. Vertically, the 80 px inside the padding leave 20 above and below a child of 40, so y =
  // 110 + 20 = 130.
  for (size_t i = 0; i < kids.size(); ++i) {
    const Rect r = kids[i]->worldRect();
    EXPECT_NEAR(r.x, expectX[i], 1e-3) << i;
    EXPECT_NEAR(r.width, widths[i], 1e-3) << i;
    EXPECT_NEAR(r.y, 130, 1e-3) << i;
    EXPECT_NEAR(r.height, 40, 1e-3) << i;
  }

  // With expansion the 170 px left over is shared equally.
  h->childForceExpandWidth = true;
  Canvas::ForceUpdateCanvases();
  // The rest is 300 - 20 of padding - 10 of spacing - 100 of preferred widths = 170, and a third
  // goes to each child. The ignored child gets no share and adds no spacing.
  EXPECT_NEAR(kids[0]->worldRect().width, 50 + 170 / 3.0f, 1e-3);
  // The last child now ends at the right padding, 350 - 10 = 340.
  EXPECT_NEAR(kids[2]->worldRect().xMax(), 340, 1e-3);

  // A column fitted to its content.
  RectTransform* col = MakeRect(canvas, "Column", {0, 0}, {100, 10});
  auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  v->childForceExpandHeight = false;
  col->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i)
    MakeRect(col, "Item", {0, 0}, {1, 1})->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 20;
  Canvas::ForceUpdateCanvases();
  // Three items of 20 and two gaps of 10 make 80, which replaces the authored height of 10.
  EXPECT_NEAR(col->rect().height, 80, 1e-3);
  const Rect first = dynamic_cast<RectTransform*>(col->GetChild(0))->worldRect();
  // The first item touches the column's top edge, so the column fills downwards.
  EXPECT_NEAR(first.yMax(), col->worldRect().yMax(), 1e-3);
  EXPECT_NEAR(first.width, 100, 1e-3);

  // A grid of 3 columns, filled row by row from the top left.
  RectTransform* grid = MakeRect(canvas, "Grid", {0, 0}, {200, 200});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {40, 30};
  g->spacing = {10, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(grid, "Cell", {0, 0}, {1, 1}));
  Canvas::ForceUpdateCanvases();
  // The grid covers x 100..300, y 50..250.
  EXPECT_NEAR(cells[0]->worldRect().x, 100, 1e-3);
  EXPECT_NEAR(cells[0]->worldRect().yMax(), 250, 1e-3);
  // Two steps of 40 + 10 from x = 100. The next cell is the fourth, which goes back to x = 100 in
  // a new row.
  EXPECT_NEAR(cells[2]->worldRect().x, 200, 1e-3);
  EXPECT_NEAR(cells[3]->worldRect().x, 100, 1e-3);
  // The second row starts one cell and one gap lower: 250 - 30 - 5 = 215.
  EXPECT_NEAR(cells[4]->worldRect().yMax(), 215, 1e-3);
  EXPECT_NEAR(cells[4]->worldRect().width, 40, 1e-3);
}

TEST_F(InputUITest, SliderFollowsPressAndDrag) {
  Canvas* canvas = MakeCanvas();
  RectTransform* track = MakeRect(canvas, "Slider", {0, 0}, {200, 20});
  track->gameObject()->AddComponent<Image>();
  auto* slider = track->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(10);
  RectTransform* fill = MakeRect(track, "Fill", {0, 0}, {0, 0});
  // The fill starts with no width, so what is measured later comes from the slider.
  fill->SetAnchors({0, 0}, {0, 1});
  slider->SetFillRect(fill);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  // The track spans x 100..300.
  Input::PointerDown(0, {150, 150});
  Step();
  // (150 - 100) / 200 is a quarter of the track, and a quarter of 10 is 2.5. The press alone sets
  // the value, without a drag.
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(fill->worldRect().width, 50, 1e-3);

  Input::PointerMove(0, {250, 160});
  Step();
  // The pointer moved up by 10 px as well, but the value follows x alone: 150 / 200 of 10.
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  Input::PointerMove(0, {900, 160});  // past the end: clamped
  Input::PointerUp(0, {900, 160});
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // The release at the same place as the last move reports no further change, so there are three
  // entries.
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));

  slider->SetWholeNumbers(true);
  // x = 163 is 63 / 200 of the track, or 3.15, which becomes 3 with whole numbers.
  Input::PointerDown(0, {163, 150});
  Input::PointerUp(0, {163, 150});
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);

  slider->SetInteractable(false);
  // This point would mean 9.5, or a whole number near it, so a slider that still reacted could not
  // stay at 3.
  Tap(0, {290, 150});
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(InputUITest, ScrollRectDragsContentAndSpringsBackFromTheEdge) {
  Canvas* canvas = MakeCanvas();
  RectTransform* view = MakeRect(canvas, "View", {0, 0}, {200, 100});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* content = MakeRect(view, "Content", {0, 0}, {0, 300});
  // The content hangs from the view's top edge by its own top edge, so an anchored y of 0 is the
  // start and a larger y means scrolled further down.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  Step();
  // A normalized position of 1 is the top and 0 the bottom.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);

  // Drag up by 100: the content moves with the finger.
  Input::PointerDown(0, {200, 120});
  Input::PointerMove(0, {200, 170});
  Input::PointerMove(0, {200, 220});
  Step();
  EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3);
  // Content of 300 in a view of 100 leaves 200 to scroll, so 100 is the middle.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
  // Dragging down past the top edge only gives a little (rubber band).
  Input::PointerMove(0, {200, 0});
  Step();
  // The finger goes down by 220 from a content position of 100, which would give -120 without
  // resistance. A value between -120 and 0 shows that the pull past the edge is damped.
  EXPECT_LT(content->anchoredPosition().y, 0);
  EXPECT_GT(content->anchoredPosition().y, -120);
  Input::PointerUp(0, {200, 0});
  // The spring works over time after the release, so it gets 90 frames to come to rest within half
  // a pixel.
  Step(90);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
  EXPECT_FALSE(scroll->dragging());

  scroll->SetVerticalNormalizedPosition(0);
  // The bottom is the full 200 px of travel, and setting it takes effect without a frame.
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
}

TEST_F(InputUITest, TogglesInAGroupAreExclusive) {
  Canvas* canvas = MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Image* img = MakeImage(canvas, "T", {-100.0f + 100.0f * i, 0}, {50, 50});
    auto* t = img->gameObject()->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group, and without telling listeners,
    // so the group begins with the first toggle on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  // The toggles stand at -100, 0 and 100 from the centre, so this turns on the third. The first
  // goes off without being touched.
  Tap(0, Center() + Vector2(100, 0));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The last one on stays on unless the group allows none.
  Tap(0, Center() + Vector2(100, 0));
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  // The same tap as before now switches the toggle off, so the group's flag is read at the time of
  // the tap.
  Tap(0, Center() + Vector2(100, 0));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(InputUITest, ButtonFromASceneFileSendsItsMessage) {
  // Bell carries id 1, which Ring names as its target. Broken points to id 99, which no node here
  // has.
  const auto nodes = nlohmann::json::parse(R"([
    {"name": "Bell", "id": 1, "components": [{"type": "MessageSink"}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
      {"name": "Ring", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                "anchoredPosition": [10, 10], "sizeDelta": [60, 40]},
       "components": [{"type": "Image", "color": [1, 0, 0, 1]},
                      {"type": "Button", "sendMessage": {"target": 1, "method": "Ring", "parameter": "ding"}}]},
      {"name": "Broken", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [20, 20]},
       "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.5},
                      {"type": "Button", "sendMessage": {"target": 99, "method": "Ring"}}]}
    ]}
  ])");
  // Capturing starts before the build, so that messages logged while the scene is loaded are kept.
  LogCapture logs;
  auto roots = SceneLoader::Build(nodes, nullptr, nullptr);
  ASSERT_EQ(roots.size(), 2u);
  auto* sink = roots[0]->GetComponent<MessageSink>();
  // Ring covers x 10 to 70 and y 10 to 50 from the screen's bottom left, so this is its middle.
  Tap(0, {40, 30});
  EXPECT_EQ(sink->got, (std::vector<std::string>{"ding"}));
  // The broken button has not been pressed yet at this point, so its missing target is reported
  // ahead of any click.
  EXPECT_TRUE(logs.Contains("not found"));
  Tap(0, Center());  // the broken button: a log line, nothing else
  EXPECT_EQ(sink->got.size(), 1u);
  EXPECT_TRUE(logs.Contains("target is missing"));

  // Written back out, the wiring survives a copy.
  SceneObject* copy = Instantiate(roots[1]);
  ASSERT_NE(copy, nullptr);
  roots[1]->SetActive(false);
  auto* b = copy->transform()->Find("Ring")->GetComponent<Button>();
  ASSERT_NE(b, nullptr);
  // The target lies outside the copied hierarchy, so the copy still refers to the original Bell.
  EXPECT_EQ(b->messageTarget(), roots[0]);
  EXPECT_EQ(b->messageMethod(), "Ring");
}

TEST_F(InputUITest, CanvasDrawsImagesInOrderAndClipsToMasks) {
  Canvas* canvas = MakeCanvas();
  Image* red = MakeImage(canvas, "Red", {-100, 0}, {60, 60});
  red->SetColor(Color::red());
  // Green covers x 90 to 150 and red 70 to 130, so they share 90 to 130.
  Image* green = MakeImage(canvas, "Green", {-80, 0}, {60, 60});  // later sibling: on top
  green->SetColor(Color::green());
  Image* mask = MakeImage(canvas, "Mask", {100, 50}, {40, 40});
  // The mask shape still clips its children but is not drawn itself.
  mask->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  // Far larger than the mask, so without clipping it would also colour the two pixels checked just
  // outside.
  Image* inside = MakeImage(mask, "Inside", {0, 0}, {200, 200});
  inside->SetColor(Color::blue());
  Image* faded = MakeImage(canvas, "Faded", {0, -100}, {40, 40});
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
  // The capture reads what a frame has drawn, so one has to run first.
  Step();
  auto shot = Display::CaptureScreen();
  ASSERT_NE(shot, nullptr);
  auto px = [&](int x, int y) { return shot->GetPixel32(x, y); };
  EXPECT_EQ(px(75, 150), (Color32{255, 0, 0, 255}));   // red only
  EXPECT_EQ(px(110, 150), (Color32{0, 255, 0, 255}));  // overlap: green on top
  // The mask's centre is (300, 200) and it reaches 20 px each way. The pixels at y = 230 and x =
  // 330 are therefore just past its edges.
  EXPECT_EQ(px(300, 200), (Color32{0, 0, 255, 255}));  // inside the mask
  EXPECT_EQ(px(300, 230), (Color32{0, 0, 0, 255}));    // clipped
  EXPECT_EQ(px(330, 200), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(px(200, 50), (Color32{0, 0, 0, 255}));     // alpha 0 group
}

TEST_F(InputUITest, ButtonTintsWhilePressedAndObeysItsCanvasGroup) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "Button", {0, 0}, {80, 40});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Input::PointerDown(0, Center());
  Step();
  // The tint is kept apart from the image's own colour, so the button can change state without
  // losing the authored value.
  EXPECT_EQ(img->tintColor(), button->colors.pressedColor);
  EXPECT_EQ(img->color(), Color::white());  // the authored colour is left alone
  Input::PointerUp(0, Center());
  Step();
  EXPECT_EQ(img->tintColor(), button->colors.normalColor);  // a lifted finger hovers nothing
  EXPECT_EQ(clicks, 1);

  // The group is put on the canvas, above the button, and blocks clicks and switches the tint from
  // there.
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(0, Center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(img->tintColor(), button->colors.disabledColor);
}

TEST_F(InputUITest, TextSizesToItsContentAndDraws) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(canvas, "Label", {0, 0}, {10, 10});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Hello");
  text->SetFontSize(24);
  text->SetColor(Color::white());
  auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Step();
  // Measured with the same text and font size as the label, so the fitted rect has to match it
  // exactly.
  const Vector2 want = TextRaster::Measure("Hello", 24);
  EXPECT_GT(want.x, 24);
  EXPECT_EQ(rt->rect().size(), want);
  auto shot = Display::CaptureScreen();
  ASSERT_NE(shot, nullptr);
  const Rect r = rt->worldRect();
  // Counts the bright pixels inside the label's rect. The limit of 20 is low on purpose: it shows
  // that something was drawn without depending on the shape of the glyphs.
  int lit = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) lit += shot->GetPixel32(x, y).r > 128;
  EXPECT_GT(lit, 20);
  // The label sits around the centre, so this corner has to stay background.
  EXPECT_EQ(shot->GetPixel32(5, 5), (Color32{0, 0, 0, 255}));
}

TEST_F(InputUITest, EventsAreDroppedWhileTheEventSystemIsOff) {
  Canvas* canvas = MakeCanvas();
  auto* rec = MakeImage(canvas, "Pad", {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
  EventSystem::enabled = false;
  Tap(0, Center());
  EXPECT_TRUE(rec->log.empty());
  EventSystem::enabled = true;
  Tap(0, Center());
  // One tap's worth of events and not two: what was queued while the system was off is not
  // delivered later.
  EXPECT_EQ(rec->log.size(), 3u);
}

TEST_F(InputUITest, DestroyingThePressedObjectMidDragIsSafe) {
  Canvas* canvas = MakeCanvas();
  Image* pad = MakeImage(canvas, "Pad", {0, 0}, {200, 200});
  pad->gameObject()->AddComponent<Recorder>();
  Input::PointerDown(0, Center());
  Input::PointerMove(0, Center() + Vector2(5, 5));
  // Lets the press and the drag start reach the pad, so that it is the drag target when it is
  // destroyed.
  Step();
  Destroy(pad->gameObject());
  // A frame runs between the destroy and the next events, so the move and the release arrive when
  // their target is gone.
  Step();
  Input::PointerMove(0, Center() + Vector2(9, 9));
  Input::PointerUp(0, Center());
  Step();
  // The pointer's data outlives the press and has to hold null here and not a pointer to the
  // destroyed object.
  EXPECT_EQ(EventSystem::GetPointerData(0)->pointerDrag, nullptr);
}

TEST_F(InputUITest, SignalListenersCanBeRemovedWhileItFires) {
  Signal<int> s;
  std::vector<int> got;
  // Declared ahead of both listeners because the first one captures it by reference. It gets its
  // real id only when the second is added.
  int second = 0;
  s.AddListener([&](int v) {
    got.push_back(v);
    s.RemoveListener(second);
  });
  second = s.AddListener([&](int v) { got.push_back(v * 10); });
  s.Invoke(1);
  s.Invoke(2);
  // The first listener removes the second before its turn, so no 10 appears. On the second call it
  // removes the same id again, which has no effect.
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  s.RemoveAllListeners();
  // Firing without listeners is allowed and does nothing.
  s.Invoke(3);
  EXPECT_EQ(s.listenerCount(), 0);
}

TEST_F(InputUITest, EscapeSetsBackPressedForOneFrameOnly) {
  Input::KeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::BackPressed());  // not before the frame it belongs to
  Step();
  EXPECT_TRUE(Input::BackPressed());
  // Back is tied to the moment of the press, while GetKey tells whether the key is down.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));  // still held
  Input::KeyUp(KeyCode::Escape);
  Step();
  // The release shows for the frame that handles it, and the key counts as up in that same frame.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  // Pressed and released before a single frame runs: the press must still be seen for that frame,
  // although the key is up again by its end.
  Input::KeyDown(KeyCode::Back);
  Input::KeyUp(KeyCode::Back);
  Step();
  EXPECT_TRUE(Input::BackPressed());
  Step();
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
