#pragma once
#include <vector>

#include "engine/core/Log.h"

// The row handling the species and class registries share; only the row types differ.
namespace TraitRows {

/// Replaces the rows by fresh ones made from a table of (trait, from, up-to) entries.
template <class Row, class Entry, size_t N>
void Build(std::vector<Row>& rows, const Entry (&table)[N]) {
    rows.clear();
    rows.reserve(N);
    for (const Entry& e : table) rows.emplace_back(e.trait, e.from, e.upTo);
}

/// Feeds a count record to every row of its trait.
template <class Row, class Info, class Trait>
void CheckData(std::vector<Row>& rows, const Info& info, Trait (Row::*rowTrait)() const) {
    for (Row& row : rows)
        if ((row.*rowTrait)() == info.Type()) row.CheckActive(info.Count());
}

/// Builds fresh effects, then lets every row with heroes build its trait's effect, in row order.
template <class Row, class Effects, class Build>
void Activate(const std::vector<Row>& rows, Effects& effects, Build build) {
    effects = Effects();
    for (const Row& row : rows)
        if (row.IsHas()) (effects.*build)(row);
}

/// Raises one interface event per row. A listener may recount, so the rows are copied first.
template <class Row, class Raise>
void ShowUI(const std::vector<Row>& rows, Raise raise) {
    const std::vector<Row> snapshot = rows;
    for (const Row& row : snapshot) raise(row);
}

template <class Row>
void LogActive(const char* half, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        if (row.IsActive()) engine::Log::Info("{} {}", half, row.ToString());
}

}  // namespace TraitRows
