/*
 * Finds heroes placed on the same node by comparing each pair once; three heroes on one node give
 * three entries.
 */
#include "match/RoundData.h"

std::vector<RoundData::SameNode> RoundData::FindSameNodes() const {
    std::vector<SameNode> out;
    const int n = static_cast<int>(_dataHeros.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (_dataHeros[static_cast<size_t>(a)].Node() == _dataHeros[static_cast<size_t>(b)].Node())
                out.push_back({a, b, _dataHeros[static_cast<size_t>(a)].Node()});
    return out;
}
