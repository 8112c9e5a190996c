#pragma once

// The scenery the dragons are shown in; the calendar month picks it.
enum class EnvironmentId { NullEnvironment = 0, Normal = 1, Winter = 2, Valentine = 3, Easter = 4, Cinco = 5, Halloween = 6 };

// The enumerator's own name ("Normal", "Winter", ...; "NullEnvironment" for 0); null for a value that is none
// of them, which each caller names its own way.
inline const char* EnvironmentIdName(EnvironmentId id) {
    switch (id) {
        case EnvironmentId::NullEnvironment: return "NullEnvironment";
        case EnvironmentId::Normal: return "Normal";
        case EnvironmentId::Winter: return "Winter";
        case EnvironmentId::Valentine: return "Valentine";
        case EnvironmentId::Easter: return "Easter";
        case EnvironmentId::Cinco: return "Cinco";
        case EnvironmentId::Halloween: return "Halloween";
    }
    return nullptr;
}
