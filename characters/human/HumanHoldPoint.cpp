/*
 * Instantiates the entries of HumanHoldPoint from the name list in its header.
 */
#include "characters/human/HumanHoldPoint.h"

GAME_ENUM_DEFINE_ENTRIES(HumanHoldPoint, GAME_HUMAN_HOLD_POINT_NAMES)
