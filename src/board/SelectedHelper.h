#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class CellSelected;
class HeroSelected;

/// Where the two drag markers are found. Each marker stores itself here when it starts.
class SelectedHelper {
public:
    static ::HeroSelected* HeroSelected();
    static void SetHeroSelected(::HeroSelected* marker);
    static ::CellSelected* CellSelected();
    static void SetCellSelected(::CellSelected* marker);

    /// Does nothing: the cells show the marker themselves with its look.
    static void OnShowCellSelected() {}
    static void OnHideCellSelected();
    static void OnShowHeroSelected();
    static void OnHideHeroSelected();

private:
    static engine::Ref<::HeroSelected>& HeroRef();
    static engine::Ref<::CellSelected>& CellRef();
};
