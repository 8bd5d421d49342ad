#pragma once

// Sorts the lobby: the receptionist behind her desk, the parents, the sofa and the armchair, and the children in
// front, with the table nearest of all.
void SortLobby();
