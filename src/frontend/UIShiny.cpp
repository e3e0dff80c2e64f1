/*
 * Sweeps a band across its parent again and again, on unscaled time, with a pause after each
 * sweep.
 */
#include "frontend/UIShiny.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

void UIShiny::OnEnable() {
    _elapsed = 0.f;
    if (m_band) m_band->gameObject()->SetActive(true);
    Place();
}

void UIShiny::OnDisable() {
    if (m_band) m_band->gameObject()->SetActive(false);
}

void UIShiny::Update() {
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed > m_sweepDuration + m_pause) _elapsed = 0.f;
    Place();
}

void UIShiny::Place() {
    engine::RectTransform* band = m_band.Get();
    auto* own = band->transform()->parent() ? dynamic_cast<engine::RectTransform*>(band->transform()->parent()) : nullptr;
    if (!band || !own) return;
    // Parent plus band width, so the band starts and ends just outside. For widths 200 and 40, x
    // runs from -120 to 120.
    float width = own->rect().width + band->sizeDelta.x;
    float t = _elapsed < m_sweepDuration ? _elapsed / m_sweepDuration : 1.f;
    band->anchoredPosition.x = -width * 0.5f + width * t;
}
