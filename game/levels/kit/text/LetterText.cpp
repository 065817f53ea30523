#include "game/levels/kit/text/LetterText.h"
