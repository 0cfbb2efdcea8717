#pragma once
// The ids of the 21 views. The rooms manager registers them in its own order
// (living_1 ... toilet_up), which is not the order declared here.
#include <string>

class RoomsData {
public:
    RoomsData() = delete;

    inline static const std::string ROOMID_LIVING_1 = "living_1";
    inline static const std::string ROOMID_LIVING_2 = "living_2";
    inline static const std::string ROOMID_LIVING_3 = "living_3";
    inline static const std::string ROOMID_LIVING_4 = "living_4";
    inline static const std::string ROOMID_TABLE = "table";
    inline static const std::string ROOMID_TABLE_UNDER = "table_under";
    inline static const std::string ROOMID_KITCHEN_1 = "kitchen_1";
    inline static const std::string ROOMID_KITCHEN_2 = "kitchen_2";
    inline static const std::string ROOMID_KITCHEN_3 = "kitchen_3";
    inline static const std::string ROOMID_CUPBOARD = "cupboard";
    inline static const std::string ROOMID_SAFE = "safe";
    inline static const std::string ROOMID_TOILET_1 = "toilet_1";
    inline static const std::string ROOMID_TOILET_2 = "toilet_2";
    inline static const std::string ROOMID_TOILET_UP = "toilet_up";
    inline static const std::string ROOMID_BEDROOM_1 = "room_1";
    inline static const std::string ROOMID_BEDROOM_2 = "room_2";
    inline static const std::string ROOMID_BEDROOM_3 = "room_3";
    inline static const std::string ROOMID_BEDROOM_4 = "room_4";
    inline static const std::string ROOMID_WASHER = "washer_pannel";
    inline static const std::string ROOMID_BALCONY = "balcony";
    inline static const std::string ROOMID_SAFE2 = "safe2";
};
