#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/BattleType.h"
#include "store/DBFighterEvolve.h"
#include "store/DBFighterInfo.h"
#include "store/DBFighterUpdate.h"
#include "store/DBMyFighter.h"
#include "store/DBMyProduct.h"
#include "store/DBProductInfo.h"
#include "store/OwnerShip.h"

// One dragon as the play code sees it: its kind's catalogue rows, the rows of the dragon the player owns,
// the stat rows of its current tier and its care parameters. The collection of owned dragons sits on
// AppDelegate (allProductData, allResearchProductData); every change made here to a row is written to the
// player file in the same call.
class ProductData {
public:
    DBMyFighter myFighter;
    std::optional<DBMyProduct> myProduct;  // absent for a dragon built from a fighter key (an opponent)
    DBFighterInfo fighterInfo;
    DBProductInfo productInfo;
    std::optional<DBFighterUpdate> fighterUpdateInfo;  // absent when the catalogue has no row for the tier
    std::optional<DBFighterEvolve> fighterEvolveInfo;
    std::string strFighterUpdatePrice;  // the coins pair of the next level-up, e.g. "1,5"; empty when none
    int happiness = 0;
    int health = 0;
    int obedient = 0;

    // Catalogue kinds of which the player owns no dragon; built once per run, then only shrinks.
    static inline std::vector<DBProductInfo> allNotBuyProduct;

    static void ReloadProductData();
    static void AddProductData(std::int64_t _my_productid);
    static std::shared_ptr<ProductData> Create();
    static std::shared_ptr<ProductData> Create(std::int64_t _myId, bool _isMyProductId);

    static void CreateProductInDatabase(int productId, bool isProductEgg, int level, const std::string& strSlotInfo);
    static DBMyProduct InsertIntoMyProduct(int productId, bool isProductEgg, int level, const std::string& strSlotInfo,
                                           bool IsForInsert);
    static DBMyFighter InsertIntoMyFighter(const DBProductInfo& productInfo, const DBFighterInfo* fighterInfo,
                                           std::int64_t my_productid, int fighterLevel, OwnerShip ownerShip, int battleId,
                                           bool IsForInsert);
    static std::shared_ptr<ProductData> CreateProductData(int productId, int fighterLevel, OwnerShip ownerShip);
    static std::shared_ptr<ProductData> CreateOpponentFighterInDatabase(int productId, int fighterLevel, int battleId);

    // Pays the kind's buy price and adds a grown dragon of level 1; without the means nothing happens.
    static void BuyProductFinal(const DBProductInfo& _productInfo);
    static std::vector<DBProductInfo>& GetAllNotBuyProduct();
    static void SetNotBuyToBuyProduct(int productId);

    // With no dragon selected (or the selected one gone) the first dragon; none only while there is none.
    static std::shared_ptr<ProductData> GetSelectedProductData();
    static std::shared_ptr<ProductData> GetProductDataForProductId();
    static int GetSelectedProductIndex();
    static std::shared_ptr<ProductData> GetProductDataForMyProductId(std::int64_t myProductId);
    static std::shared_ptr<ProductData> GetProductDataForProductId(int productId);
    static std::vector<std::shared_ptr<ProductData>> AllActiveProductDataForProductId(int productId);
    static int TotalActiveProductCount(int productId);
    static std::vector<std::shared_ptr<ProductData>> GetAllProductDataReverse();
    static std::vector<std::shared_ptr<ProductData>> GetFighterList(BattleType battleType);
    static std::vector<std::shared_ptr<ProductData>> GetOpponentFighterList(int battleId);

    bool Init();
    bool Init(std::int64_t _myId, bool _isMyProductId);
    void SetUpdateInfo();
    void setFighterUpdatePrice();
    void SetSkillData();
    void SetEmotionsValue();
    void UpdateEmotionsValue(int _happiness, int _health, int _obedient);
    void RemoveProductData();
    static int getObjectAtIndex(const ProductData& _productData);

    // The skill text of a kind's skills: the first at level 1, the others not unlocked yet.
    static std::string SkillText(const std::vector<int>& skillIds);

private:
    void RepairFighter();
};
