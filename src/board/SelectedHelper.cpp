/*
 * Keeps one shared reference per marker in function-local statics, which are created on first use.
 * The show and hide calls look the marker up each time and do nothing when it is absent.
 */
#include "board/SelectedHelper.h"

#include "board/CellSelected.h"
#include "board/HeroSelected.h"

engine::Ref<::HeroSelected>& SelectedHelper::HeroRef() {
    static engine::Ref<::HeroSelected> marker;
    return marker;
}
engine::Ref<::CellSelected>& SelectedHelper::CellRef() {
    static engine::Ref<::CellSelected> marker;
    return marker;
}
::HeroSelected* SelectedHelper::HeroSelected() { return HeroRef().Get(); }
// A later registration replaces the earlier one, so the newest marker receives the calls.
void SelectedHelper::SetHeroSelected(::HeroSelected* marker) { HeroRef() = marker; }
::CellSelected* SelectedHelper::CellSelected() { return CellRef().Get(); }
void SelectedHelper::SetCellSelected(::CellSelected* marker) { CellRef() = marker; }

void SelectedHelper::OnHideCellSelected() {
    if (::CellSelected* c = CellSelected()) c->Hide();
}

void SelectedHelper::OnShowHeroSelected() {
    if (::HeroSelected* h = HeroSelected()) h->OnShow();
}

void SelectedHelper::OnHideHeroSelected() {
    if (::HeroSelected* h = HeroSelected()) h->OnHide();
}
