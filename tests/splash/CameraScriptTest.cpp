/*
 * Drives each camera script through a one-camera scene and compares the orthographic size it sets
 * with a table keyed by the shape of the screen. The sizing scripts also publish their verdict in
 * Constant::CameraRatio and Constant::CameraSizeChanged, which outlive the camera and so are
 * checked beside it. Fit and Logo set the window before they load the scene, because a script
 * measures the screen when it is enabled. The logo script is tested apart, since it also rescales
 * two rectangles and leaves the shared ratio alone.
 */
#include <gtest/gtest.h>

#include "SplashFixture.hpp"
#include "core/CameraScript.hpp"
#include "core/Constant.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

class CameraScriptTest : public SplashFixture {
 protected:
  // A camera with a fitting variant, fitted on a screen of the given size.
  dw::Camera* Fit(const std::string& variant, int width, int height) {
    // Must come before the load: the script sizes its camera on being enabled, so a later change
    // of window would go unnoticed.
    Screen(width, height);
    // The starting size of 5 appears in no row of kVariants, so a script that left the camera
    // alone would fail every size check.
    LoadObjects(R"([{"name": "Main Camera", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 5}},
        {"type": ")" + variant + R"(", "fields": {"camera": "Main Camera"}}]}])");
    return Get<dw::Camera>("Main Camera");
  }
};

// The kind is compared as text with "4:3" and "3:2"; any other word counts as the default shape.
struct ScreenCase {
  int width, height;
  const char* kind;
};

// 16:10, 5:4 and 2:1 fall back to the default, as do ratios near 4:3 and 3:2.
const ScreenCase kScreens[] = {
    {1024, 768, "4:3"},  {2732, 2048, "4:3"}, {2048, 1536, "4:3"}, {1440, 960, "3:2"},  {2160, 1440, "3:2"},
    {1920, 1080, "Default"}, {1280, 720, "Default"}, {1340, 1000, "Default"}, {1490, 1000, "Default"},
    {1280, 1024, "Default"}, {1280, 800, "Default"},   {2000, 1000, "Default"}, {2400, 1080, "Default"},
};

// The standard size applies to every screen that is neither 4:3 nor 3:2, both wider and squarer
// ones.
struct VariantSizes {
  const char* variant;
  float fourThree, threeTwo, standard;
};

const VariantSizes kVariants[] = {
    {"CameraScript", 4.7f, 4.3f, 3.7f},  {"Resort3CameraScript", 4.7f, 4.3f, 3.8f},
    {"CameraScript3", 4.3f, 4.0f, 3.5f}, {"CameraScript7", 5.1f, 4.5f, 4.1f},
    {"CameraScript8", 4.9f, 4.5f, 4.2f},
};

TEST_F(CameraScriptTest, EveryVariantSizesItsCameraByTheShapeOfTheScreen) {
  for (const VariantSizes& v : kVariants) {
    for (const ScreenCase& s : kScreens) {
      SCOPED_TRACE(std::string(v.variant) + " on " + std::to_string(s.width) + "x" + std::to_string(s.height));
      // Each of the 65 pairs gets a new engine, so no camera of the previous pair is left to
      // answer for this one.
      Restart();
      dw::Camera* camera = Fit(v.variant, s.width, s.height);
      std::string kind = s.kind;
      // For example, CameraScript3 on 1440x960 has kind 3:2 and must give 4.0, while on 1280x1024
      // it falls through to 3.5.
      float expected = kind == "4:3" ? v.fourThree : kind == "3:2" ? v.threeTwo : v.standard;
      EXPECT_FLOAT_EQ(camera->orthographicSize(), expected);
      EXPECT_EQ(Constant::CameraSizeChanged, kind != "Default");
      CameraType type = kind == "4:3" ? CameraType::Type_4_3 : kind == "3:2" ? CameraType::Type_3_2 : CameraType::Default;
      EXPECT_EQ(Constant::CameraRatio, type);
    }
  }
}

TEST_F(CameraScriptTest, AFourThreeTabletInAnAreaOfTheLastGroup) {
  dw::Camera* camera = Fit("CameraScript8", 1024, 768);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.9f);
  EXPECT_TRUE(Constant::CameraSizeChanged);
  EXPECT_EQ(Constant::CameraRatio, CameraType::Type_4_3);
  // 1024 / 768 is 1.3333, logged with two decimals.
  EXPECT_TRUE(log().Contains("GamePlay ASpect Ratio = 1.33"));
  EXPECT_EQ(Get<CameraScript8>("Main Camera")->GetAspectRatio(), "4:3");
}

TEST_F(CameraScriptTest, TheLastCameraEnabledDecidesTheSharedValues) {
  Fit("CameraScript", 1024, 768);
  EXPECT_EQ(Constant::CameraRatio, CameraType::Type_4_3);
  Screen(1920, 1080);
  dw::GameObject* camera = Find("Main Camera");
  // Going inactive and active again repeats the enabling without a reload, so the same script
  // measures the new window and overwrites what it published for 1024x768.
  camera->SetActive(false);
  camera->SetActive(true);
  EXPECT_EQ(Constant::CameraRatio, CameraType::Default);
  EXPECT_FALSE(Constant::CameraSizeChanged);
  EXPECT_FLOAT_EQ(camera->GetComponent<dw::Camera>()->orthographicSize(), 3.7f);
}

class LogoCameraTest : public CameraScriptTest {
 protected:
  void Logo(int width, int height) {
    Screen(width, height);
    // Logo and Line start with unequal scales on their axes, so a script that wrote one value to
    // all three would be caught.
    LoadObjects(R"([{"name": "Main Camera", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 5}},
        {"type": "LogoCameraScript", "fields": {"camera": "Main Camera", "transform1": "Canvas/Logo", "transform2": "Canvas/Line"}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Logo", "scale": [1, 2, 3], "components": [{"type": "RectTransform"}]},
        {"name": "Line", "scale": [1, 0.5, 1], "components": [{"type": "RectTransform"}]}]}])");
  }
  float Size() { return Get<dw::Camera>("Main Camera")->orthographicSize(); }
  dw::Vector3 Scale(const std::string& name) { return Find("Canvas/" + name)->transform().localScale(); }
};

TEST_F(LogoCameraTest, AnIPadSizedScreenNarrowsTheLogo) {
  Logo(2732, 2048);
  // The size equals that of an ordinary screen; on this shape it is the x scales that differ.
  EXPECT_FLOAT_EQ(Size(), 4.7f);
  EXPECT_FLOAT_EQ(Scale("Logo").x, 0.85f);
  EXPECT_FLOAT_EQ(Scale("Line").x, 72.34044f);
  // y and z stay.
  EXPECT_FLOAT_EQ(Scale("Logo").y, 2);
  EXPECT_FLOAT_EQ(Scale("Logo").z, 3);
  EXPECT_FLOAT_EQ(Scale("Line").y, 0.5f);
  EXPECT_TRUE(log().Contains("Logo ASpect Ratio = 1.33"));
}

TEST_F(LogoCameraTest, ALongPhoneGetsTheSmallerSize) {
  Logo(2400, 1080);
  // 2400 / 1080 is about 2.22. Here the camera shrinks from 4.7 to 4.6 and the x scales stay those
  // of an ordinary screen.
  EXPECT_FLOAT_EQ(Size(), 4.6f);
  EXPECT_FLOAT_EQ(Scale("Logo").x, 1.0f);
  EXPECT_FLOAT_EQ(Scale("Line").x, 87.65958f);
}

TEST_F(LogoCameraTest, OtherScreensKeepTheOriginalLogoAndLeaveTheSharedValues) {
  Constant::CameraRatio = CameraType::Type_3_2;
  Constant::CameraSizeChanged = true;
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 960}}) {
    Restart();
    // Set again after the restart and before the load, so the check below sees whatever the script
    // writes. On 1920x1080 a sizing script would have put Default here.
    Constant::CameraRatio = CameraType::Type_3_2;
    Logo(w, h);
    EXPECT_FLOAT_EQ(Size(), 4.7f);
    EXPECT_FLOAT_EQ(Scale("Logo").x, 1.0f);
    EXPECT_FLOAT_EQ(Scale("Line").x, 87.65958f);
    EXPECT_EQ(Constant::CameraRatio, CameraType::Type_3_2);
  }
}

TEST_F(CameraScriptTest, TheRatioIsRoundedToTwoDecimals) {
  Fit("CameraScript", 2732, 2048);
  EXPECT_FLOAT_EQ(RoundedAspectRatio(), 1.33f);
  // From here on just the window changes: the function reads the current screen at each call and
  // needs no reload.
  Screen(1366, 1000);  // 1.366
  EXPECT_FLOAT_EQ(RoundedAspectRatio(), 1.37f);
  Screen(1000, 1000);  // below the narrowest game area: bars keep 1.2
  EXPECT_FLOAT_EQ(RoundedAspectRatio(), 1.2f);
}

}  // namespace
