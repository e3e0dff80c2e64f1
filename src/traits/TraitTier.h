#pragma once

/// The tier most trait effects use: 0 below 2 types, 1 for 2 or 3 types, 2 from 4 types.
inline int TraitTier(int count) { return count >= 4 ? 2 : (count >= 2 ? 1 : 0); }
