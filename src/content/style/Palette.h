#pragma once

#include "engine/text/TextStyle.h"

/// The game's one interface style: its colours and type here, its pieces in Placement.h, Widgets.h and Flat3D.h.
/// The scene "Style Sheet" shows them all.
namespace velo::style {

inline constexpr Color kInk = Rgb(0x0C1020);     ///< Outlines, and the darkest ground.
inline constexpr Color kRaised = Rgb(0x2B3660);  ///< A row or card on a panel.
inline constexpr Color kMuted = Rgb(0xAEB9D8);   ///< Captions.
inline constexpr Color kAccent = Rgb(0xFF5A1F);  ///< What to press next, and little else.
inline constexpr Color kGold = Rgb(0xFFC531);    ///< Scores and rewards.
inline constexpr Color kBoost = Rgb(0x3ED0FF);
inline constexpr Color kGood = Rgb(0x5FE06A);
inline constexpr Color kBad = Rgb(0xFF3B30);
inline constexpr Color kScrim = kInk.WithAlpha(0.7f);  ///< Behind a dialog.

// All three shrink rather than leave their box.

/// Heavy, slanted and outlined; readable over anything. It breaks only at line ends of its own.
TextStyle HeadingText(float size = 48, Vec2 align = anchor::kCenter);
/// The same with a finer outline, for figures, which are all of one width.
TextStyle NumberText(float size = 36, Vec2 align = anchor::kCenter);
/// Upright and wrapping, for sentences on a dark ground.
TextStyle BodyText(float size = 26, Vec2 align = anchor::kCenter);

}  // namespace velo::style
