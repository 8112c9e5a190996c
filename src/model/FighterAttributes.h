#pragma once
#include <memory>

class ProductData;
class DBProductInfo;
class DBFighterInfo;

// A dragon's fighting statistics: read off an existing dragon, or worked out for a kind at a fighter level
// from the catalogue's base values, per-level increments and tier bonuses.
class FighterAttributes {
public:
    std::shared_ptr<ProductData> productData;  // the dragon the values were read from, if any
    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;

    static constexpr int defaultPower = 0;
    static constexpr int defaultAttack = 100;
    static constexpr int defaultDefence = 70;
    static constexpr int defaultHealth = 90;
    static constexpr int defaultSpeed = 50;

    static FighterAttributes Create();
    bool Init();
    // Health counts the defence too. No dragon: the default values.
    static FighterAttributes Create(std::shared_ptr<ProductData> _productData);
    bool Init(std::shared_ptr<ProductData> _productData);
    // The kind's own fighter row is looked up; no catalogue row leaves every value 0.
    static FighterAttributes Create(const DBProductInfo* _productInfo, int fighterLevel);
    bool Init(const DBProductInfo* _productInfo, int fighterLevel);
    static FighterAttributes Create(int productId, int fighterLevel);
    bool Init(int productId, int fighterLevel);
    // A missing catalogue row or fighter row gives the default values.
    static FighterAttributes Create(const DBProductInfo* _productInfo, const DBFighterInfo* _fighterInfo,
                                    int fighterLevel);
    bool Init(const DBProductInfo* _productInfo, const DBFighterInfo* _fighterInfo, int fighterLevel);

private:
    void SetDefaultValues();
};
