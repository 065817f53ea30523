#pragma once

// The side, seen from where a drag began, that a CustomScrollRect lets drags go to.
enum class ScrollDirection {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
