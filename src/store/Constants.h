#pragma once
#include <array>
#include <string>

// Keys and default names that several parts of the game share. The key texts are stored on players'
// devices, so they never change.
class Constants {
public:
    static inline const std::string dbVersionString = "DBversion";
    static inline const std::string domainId = "DomainId";
    static inline const std::string SelectedMyProductId = "SelectedMyProductId";
    static inline const std::string folderResourcesAnimal = "Animal/";
    static inline const std::array<std::string, 6> allFighterName = {"Soi", "MiKe", "Gigi", "Furu", "Kuku", "Mikeey"};
    static constexpr int divideValue = 12;
};
