#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/ResourceIndex.h"
#include "store/DBResourceInfo.h"

// The player's purse. Every row of `resources` is held in memory; each change of an amount is written
// back to the player file at once, so a crash never loses what the player already paid or earned.
//
// Prices and rewards are cost strings: pairs "index,amount" joined by ";", e.g. "2,20;1,5" is 20 foods
// and 5 coins. Pieces that are not two decimal integers are skipped by adding and paying; the empty text
// (an evolve price without materials) therefore costs and gives nothing.
class ResourcesData {
public:
    // The one purse of the run; created and loaded on first SharedManager().
    static std::unique_ptr<ResourcesData> Instance;
    // One entry per resource row, in table order.
    std::vector<DBResourceInfo> allResourceInfo;

    static ResourcesData* SharedManager();
    static std::unique_ptr<ResourcesData> Create();
    bool Init();
    void Method();

    // Re-reads the whole resource table.
    void LoadData();

    // The held entry, or else the row read by key (numbers 0 when the file has none).
    DBResourceInfo GetResourceInfo(int _resid) const;
    // 0 for an index the purse does not hold.
    int AmountOfResources(int _resid) const;
    void UpdateResource(int _resid, int _amount);
    // The file is written whatever willUpdateData says; an index the purse lacks changes nothing.
    // Amounts stop at the limits of a 32-bit number instead of wrapping round.
    void AddResource(int _resid, int _amount, bool willUpdateData);
    // Each pair but experience is added.
    void AddResource(const std::string& strResourceValue);
    void AddResourceDouble(const std::string& strResourceValue);
    // Pays a price: each pair but experience is taken. Does not check first; ask CheckResourceAvailable.
    void AddResourceToBuy(const std::string& strResourceValue);
    // The amount of the last pair for `type`; 0 when none.
    static int GetAmountResource(const std::string& strResourceValue, int type);
    // True for a cost string of one or more pairs, each two decimal integers; a catalogue price that is absent,
    // empty or has any other piece is no price the player can be let off or charged.
    static bool ReadsAsPrice(const store::MaybeText& price);
    // Worth of one unit in bucks; 0 for an index the purse does not hold.
    float BucksValueForResource(int _resid) const;

    // True when every pair is held (experience too, against a row keyed -1). Pieces without exactly two
    // parts are ignored; a two-part piece that is not two numbers makes the price unpayable.
    bool CheckResourceAvailable(const std::string& strResourceValue, bool _isShow) const;
    bool CheckResourceAvailable(int _resid, int _amount, bool _isShow) const;
    // Whether the player's level reaches `_itemLevel` (level 0 before the game has started up).
    static bool CheckLevelAvailability(int _itemLevel);

    // Answer of the two-button alerts: tag 1 not enough resources, tag 2 not enough level.
    static void AlertViewCallBack(int tag, int buttonIndex);

    // Resource analytics are not sent from here.
    static void AddResourceEvent(const std::string& action, const std::string& label, int _resid, int _amount);
    static void AddResourceEvent(const std::string& action, const std::string& label,
                                 const std::string& strResourceValue);
};
