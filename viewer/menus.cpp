// PENDING: replaced by the menus work.
#include "viewer/menus.h"
void FollowMarker(ViewerState&, uint16_t) {}
void MenuDigitKey(ViewerState&, uint8_t) {}
void MainMenuKey(ViewerState&, uint8_t) {}
bool HasMainMenu(const ViewerState& state) { return state.MainMenuCount > 0; }
