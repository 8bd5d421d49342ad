#pragma once

#include <span>
#include <vector>

// The order of the podium, top step first: by points, highest first. Among equal points the girl (`girl`, an index
// into `points`) comes first and then the others as listed, so the winner whom she names is the one on the top step.
std::vector<int> PodiumOrder(std::span<const float> points, int girl);
