/*
 * Holds the conversions that need a switch or several comparisons. Each one has a fallback for
 * values it does not list, so none of them fails.
 */
#include "presentation/ExtentionsMethod.h"

EntityType ExtentionsMethod::ToRevense(EntityType t) {
    // Swaps the two sides; a value that is neither stays without a side.
    switch (t) {
        case EntityType::Enemy: return EntityType::Player;
        case EntityType::Player: return EntityType::Enemy;
        default: return EntityType::None;
    }
}

bool ExtentionsMethod::IsAir(HeroType t) {
    // A hero type counts as ranged only when listed here; a new shooter must be added or it is
    // treated as not ranged.
    switch (t) {
        case HeroType::Aurora:
        case HeroType::GiantBat:
        case HeroType::VelluaArcher_SKEL:
        case HeroType::Vulture:
        case HeroType::Lich:
        case HeroType::NightSinger:
        case HeroType::Barbarian_Shaman:
        case HeroType::Harpy:
        case HeroType::Sarracenia:
        case HeroType::Scorpion:
        case HeroType::StoneMan:
        case HeroType::HarpyScout:
        case HeroType::DarkEvilQueen:
        case HeroType::CrystalQueen:
        case HeroType::ElfArcher:
        case HeroType::WaterElement:
        case HeroType::IceMage:
        case HeroType::VelluaMagician_A_SKEL: return true;
        default: return false;
    }
}

Direction ExtentionsMethod::ToDirection(engine::Vector2Int n, engine::Vector2Int t) {
    // Larger x is Top and larger y is Right. Only the signs matter, not the distance: from (2, 3)
    // to (4, 1) x grows and y falls, giving TopLeft.
    if (t.x > n.x) return t.y == n.y ? Direction::Top : (t.y < n.y ? Direction::TopLeft : Direction::TopRight);
    if (t.x < n.x) return t.y == n.y ? Direction::Bottom : (t.y < n.y ? Direction::BottomLeft : Direction::BottomRight);
    if (t.y > n.y) return Direction::Right;
    if (t.y < n.y) return Direction::Left;
    return Direction::None;
}

float ExtentionsMethod::ToAngle(Direction d) {
    switch (d) {
        case Direction::Top: return 90.f;
        case Direction::Bottom: return 270.f;
        case Direction::Left: return 180.f;
        case Direction::Right: return 0.f;
        case Direction::TopLeft: return 135.f;
        case Direction::TopRight: return 45.f;
        case Direction::BottomLeft: return 225.f;
        case Direction::BottomRight: return 315.f;
        // None also yields 0, the same angle as Right, so callers that must tell them apart test
        // the direction first.
        default: return 0.f;
    }
}
