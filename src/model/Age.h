#pragma once

// A dragon's age stage: the egg and hatchling years, then five grown stages, each picking its own model.
enum Age { Age_Baby = 0, Age_A = 1, Age_B = 2, Age_C = 3, Age_D = 4, Age_E = 5 };
