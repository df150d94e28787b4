/*
 * Finds the board's walls, lines and camera by path, sets the walls against the screen edges, then
 * drives the aim line from the pointer every frame. Init must find the camera before it fits the
 * walls, since fitting does nothing without one. Objects that are not found are logged and later
 * skipped. AimBlocked stands in front of each use of the held fruit.
 */
#include "game/fruit/board/LineManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameConfig.h"

namespace lumora {
namespace {

Object* FindBoardChild(Object& worldTrans, const char* name) {
    Object* child = worldTrans.FindChild(name);
    if (child == nullptr) Log::Error(std::string("LineManager:") + name + "==null");
    return child;
}

} // namespace

void LineManager::Init(Object* worldTrans, Object* /*uiTrans*/, const ManagerList& manager) {
    if (worldTrans == nullptr) {
        Log::Error("LineManager:worldTrans==null");
    } else {
        m_BorderLine_Left = FindBoardChild(*worldTrans, LumoraConfig::BORDERLINE_LEFT_PATH);
        m_BorderLine_Right = FindBoardChild(*worldTrans, LumoraConfig::BORDERLINE_RIGHT_PATH);
        m_Aimline = FindBoardChild(*worldTrans, LumoraConfig::AIM_LINE_PATH);
        m_Warningline = FindBoardChild(*worldTrans, LumoraConfig::WARNING_LINE_PATH);
        m_MainCameraTrans = FindBoardChild(*worldTrans, LumoraConfig::Main_Camera_TRANS_PATH);
        if (Object* cameraTrans = m_MainCameraTrans.Get()) {
            m_MainCamera = cameraTrans->GetComponent<Camera>();
            if (!m_MainCamera) Log::Error("LineManager:m_MainCamera==null");
        }
    }
    FitWallsToScreen();
    m_FruitManager = ManagerAt<FruitManager>(manager, 0);
    if (m_FruitManager == nullptr) Log::Error("LineManager:m_FruitManager==null");
    if (Object* aim = m_Aimline.Get()) aim->SetActive(false);
}

void LineManager::Update() { UpdateAimLine(); }

void LineManager::Destroy() {
    m_FruitManager = nullptr;
    m_BorderLine_Left.Reset();
    m_BorderLine_Right.Reset();
    m_Aimline.Reset();
    m_Warningline.Reset();
}

// The caller must have checked m_MainCamera, as FitWallsToScreen does. The depth comes from the
// reference object because under a perspective camera one pixel column lies at a different world x
// for each depth.
float LineManager::ScreenXToWorldX(const float screenX, const Object& reference) const {
    const Camera& camera = *m_MainCamera.Get();
    const float depth = camera.WorldToScreenPoint(reference.Position()).z;
    return camera.ScreenToWorldPoint({screenX, 0.0f, depth}).x;
}

void LineManager::FitWallsToScreen() {
    if (!m_MainCamera) return;
    if (Object* left = m_BorderLine_Left.Get()) {
        Vec3 pos = left->Position();
        // If the left edge maps to x = -3, the wall goes to -2.65 with the default inset.
        pos.x = ScreenXToWorldX(0.0f, *left) + boxOffset;
        left->SetPosition(pos);
    }
    if (Object* right = m_BorderLine_Right.Get()) {
        Vec3 pos = right->Position();
        pos.x = ScreenXToWorldX(static_cast<float>(Screen::Width()), *right) - boxOffset;
        right->SetPosition(pos);
    }
}

bool LineManager::AimBlocked() const {
    // The order matters: the manager is tested before it is used, and a false result guarantees
    // that the manager and its current fruit exist, which followFruit relies on.
    if (m_FruitManager == nullptr || m_FruitManager->PopUp()) return true;
    const Fruit* fruit = m_FruitManager->CurFruit();
    if (fruit == nullptr || fruit->M_fall()) return true;
    return m_FruitManager->RayUI();
}

void LineManager::UpdateAimLine() {
    Object* aim = m_Aimline.Get();
    if (aim == nullptr) return;
    const auto followFruit = [&] {
        Vec3 pos = aim->Position();
        pos.x = m_FruitManager->CurFruit()->GetObject().Position().x;
        aim->SetPosition(pos);
    };
    if (Input::PointerPressed()) {
        if (AimBlocked()) return;
        // Placed at once, so the line never shows for a frame where it was last.
        followFruit();
        aim->SetActive(true);
    } else if (Input::PointerHeld()) {
        // A block during the hold leaves the line where it is, still shown.
        if (AimBlocked()) return;
        followFruit();
    } else if (Input::PointerReleased()) {
        // Not gated by AimBlocked, so the line is hidden even when the fruit has fallen or a popup
        // has opened since the press.
        aim->SetActive(false);
    }
}

} // namespace lumora
