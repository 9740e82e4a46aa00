/*
 * Checks two scene helpers inside a running test engine: the scroll offset that brings a child
 * into view, and the component that puts render queues back on materials. The scroll test builds
 * its canvas, viewport and content by hand and asks for the offset before a frame has run. The
 * shader tests fill two parallel lists once the component exists, run one frame and then read the
 * materials.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.hpp"
#include "core/ReApplyShaders.hpp"
#include "core/ScrollItemViewer.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

class SceneUtilitiesTest : public CoreFixture {
 protected:
  // A null parent makes a root object. EnsureRect runs before the return, so callers can use the
  // RectTransform without a null check.
  dw::GameObject* Ui(const std::string& name, dw::GameObject* parent) {
    dw::GameObject* o = engine().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    dw::EnsureRect(*o);
    return o;
  }
};

TEST_F(SceneUtilitiesTest, TheContentPositionThatShowsAChildLaidOutThisFrame) {
  dw::GameObject* canvas = engine().CreateGameObject("Canvas");
  canvas->AddComponent<dw::Canvas>();
  dw::GameObject* scrollObject = Ui("Scroll", canvas);
  auto* scroll = scrollObject->AddComponent<dw::ScrollRect>();
  dw::GameObject* viewport = Ui("Viewport", scrollObject);
  viewport->GetComponent<dw::RectTransform>()->anchoredPosition({15, -25});
  scroll->viewport_ = viewport->GetComponent<dw::RectTransform>();
  dw::GameObject* content = Ui("Content", viewport);
  auto* column = content->AddComponent<dw::VerticalLayoutGroup>();
  column->spacing_ = 10;
  content->GetComponent<dw::RectTransform>()->sizeDelta({100, 400});
  scroll->content(content->GetComponent<dw::RectTransform>());
  dw::RectTransform* third = nullptr;
  for (int i = 0; i < 3; ++i) {
    dw::GameObject* item = Ui("Item" + std::to_string(i), content);
    item->GetComponent<dw::RectTransform>()->sizeDelta({100, 50});
    third = item->GetComponent<dw::RectTransform>();
  }
  // No frame has run since the items were added, so this is the position before the column has
  // placed them.
  dw::Vector3 before = third->transform().localPosition();

  dw::Vector2 to = ScrollItemViewer::GetContainerToPositionToBringChildIntoView(*scroll, *third);
  dw::Vector3 laidOut = third->transform().localPosition();
  dw::Vector3 view = viewport->transform().localPosition();
  EXPECT_NE(before.y, laidOut.y);  // the pending layout ran first
  // The target undoes the viewport's offset plus the child's own: with the viewport at x 15 and
  // the child at x c, the content goes to -(15 + c).
  EXPECT_FLOAT_EQ(to.x, -(view.x + laidOut.x));
  EXPECT_FLOAT_EQ(to.y, -(view.y + laidOut.y));
  EXPECT_FLOAT_EQ(view.x, 15);
  EXPECT_FLOAT_EQ(view.y, -25);
}

TEST_F(SceneUtilitiesTest, ShadersAndRenderQueuesAreReappliedOnTheFirstFrame) {
  auto grey = dw::Material::Create(dw::Shader::Find("Grayscale"), "LockedLook");
  auto blur = dw::Material::Create(dw::Shader::Find("Blur"), "Backdrop");
  auto* re = engine().CreateGameObject("Shaders")->AddComponent<ReApplyShaders>();
  re->materials = {grey, blur};
  re->renderQueue = {3100, 2500};
  // Filling the lists changes nothing yet; 3000 is the queue the material was created with.
  EXPECT_EQ(grey->renderQueue(), 3000);
  Step();
  EXPECT_EQ(grey->renderQueue(), 3100);
  EXPECT_EQ(blur->renderQueue(), 2500);
  EXPECT_EQ(grey->shaderName(), "Grayscale");
  EXPECT_EQ(blur->shaderName(), "Blur");
}

TEST_F(SceneUtilitiesTest, MismatchedListsAreLoggedNotFatal) {
  auto grey = dw::Material::Create(dw::Shader::Find("Grayscale"));
  auto plain = dw::Material::Create(dw::Shader::Find("Default"));
  auto* re = engine().CreateGameObject("Shaders")->AddComponent<ReApplyShaders>();
  // Entries pair up by index: index 0 gets 2000, index 1 is a null material the frame must
  // survive, and index 2 has no queue, so plain stays at 3000.
  re->materials = {grey, nullptr, plain};
  re->renderQueue = {2000};
  Step();
  EXPECT_EQ(grey->renderQueue(), 2000);
  EXPECT_EQ(plain->renderQueue(), 3000);
  EXPECT_TRUE(log().Contains("3 materials but 1 render queues")) << log().Dump();
  EXPECT_EQ(log().Errors(), 0u);
}

}  // namespace
