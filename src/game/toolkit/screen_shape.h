#pragma once

// 16:9 or wider, 3:2 and 4:3.
enum class ScreenShape { Wide, Medium, Narrow };

// That of the main camera. It goes into the log, as "16:9", "3:2" or "4:3".
ScreenShape LogScreenShape();
