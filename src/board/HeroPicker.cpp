/*
 * Casts a ray through the screen point onto the plane y = 0, then tests that hit point for
 * overlap, first with the bench slots and then with the board cells. The first match is returned,
 * so a bench hero wins where both overlap.
 */
#include "board/HeroPicker.h"

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "board/TouchManager.h"
#include "economy/BoardSlotHero.h"
#include "economy/SlotHero.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"

Hero* HeroPicker::PlayerHeroAt(const engine::Vector2& screen) {
    engine::Camera* camera = TouchManager::Instance()->GetCamera();
    if (!camera) return nullptr;
    engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.f});
    engine::Plane ground{engine::Vector3{0.f, 1.f, 0.f}, engine::Vector3{0.f}};
    float enter = 0.f;
    if (!ground.Raycast(ray, enter)) return nullptr;
    engine::Vector3 at = ray.GetPoint(enter);
    if (BoardSlotHero* bench = BattleManager::Instance()->slotHero.Get())
        for (SlotHero* slot : bench->Slots())
            if (slot && slot->Hero() && slot->IsOverlap(at)) return slot->Hero();
    // Unlike the bench loop, this one also checks Side(), so a non-player hero on a cell is passed
    // over and the search goes on.
    if (BoardManager* board = BoardManager::instance())
        for (const auto& row : board->CellPoints())
            for (const auto& cell : row)
                if (cell && cell->Hero() && cell->IsOverlap(at) && cell->Hero()->Side() == EntityType::Player)
                    return cell->Hero();
    return nullptr;
}
