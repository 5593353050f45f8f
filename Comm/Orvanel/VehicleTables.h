// Build data of the module family: the maker and vehicle tables that both
// identity messages index, the one module model this build is made for, and
// the head unit's own identity. The module simulator includes this header too,
// so that its identity is formed from the same rows.
#pragma once

#include "Platform/Core/WinTypes.h"

// Row counts of the tables; also the ranges of the maker and vehicle indexes.
constexpr int MAKER_CODE_COUNT = 23;
constexpr int VEHICLE_CODE_COUNT = 45;

// Row 0 stands for no maker or no vehicle model. Each table ends with NULL.
inline const LPCWSTR g_szMakerCodes[MAKER_CODE_COUNT + 1] = {
    L"__", L"OV", L"KT", L"VR", L"HN", L"DS", L"MR", L"SG", L"TL", L"BR", L"AX", L"LM",
    L"PQ", L"RN", L"CT", L"FJ", L"GW", L"ND", L"QS", L"YL", L"EZ", L"WB", L"ZK", nullptr,
};

inline const LPCWSTR g_szMakerNames[MAKER_CODE_COUNT + 1] = {
    L"N/A",      L"Orvanel",       L"Kestrel",  L"Varda",       L"Hanul Motors", L"Daesan",
    L"Mirae",    L"Seongho",       L"Talvik",   L"Brennard",    L"Axoria",       L"Lumea",
    L"Pequod",   L"Rennsberg",     L"Castell",  L"Fjelda",      L"Gawon",        L"Nordavia",
    L"Quasar",   L"Yeoul",         L"Ezra",     L"Wilbrand",    L"Zankor",       nullptr,
};

// Codes shorter than three characters are filled up with '_'.
inline const LPCWSTR g_szVehicleCodes[VEHICLE_CODE_COUNT + 1] = {
    L"___", L"AVL", L"AV_", L"BRZ", L"CM_", L"CMX", L"DNT", L"DN_", L"ELR", L"FXS", L"GRN",
    L"GR_", L"SRD", L"SR_", L"HLS", L"IKR", L"JV_", L"KNP", L"LUX", L"MTR", L"M5_", L"NVA",
    L"OLT", L"PRX", L"P3_", L"QNT", L"RVS", L"SLK", L"STV", L"TRN", L"T7_", L"UNO", L"VLT",
    L"V_S", L"WGN", L"XCL", L"X9_", L"YRD", L"ZPH", L"_Z1", L"BLR", L"CRD", L"HVN", L"MRL",
    L"TSK", nullptr,
};

inline const LPCWSTR g_szVehicleNames[VEHICLE_CODE_COUNT + 1] = {
    L"N/A",       L"Avelle",     L"Avelle S",  L"Breeze",    L"Camino",     L"Camino X",
    L"Dante",     L"Dante S",    L"Elaro",     L"Foxis",     L"Granor",     L"Granor S",
    L"Sorado",    L"Sora",       L"Helis",     L"Ikaro",     L"Jeva",       L"Kanapi",
    L"Luxor",     L"Meteor",     L"M5",        L"Nova",      L"Olto",       L"Praxis",
    L"P3",        L"Quinto",     L"Riviste",   L"Sleek",     L"Stavio",     L"Tarin",
    L"T7",        L"Uno",        L"Volta",     L"Vesta",     L"Wagona",     L"Excel",
    L"X9",        L"Yarden",     L"Zephra",    L"Z1",        L"Bolero",     L"Corda",
    L"Haven",     L"Morel",      L"Tusk",      nullptr,
};

// The module model this build is made for, as "maker-number-vehicle-vehicle"
// with the codes as stored, '_' fill included.
inline const LPCWSTR g_szExpectedModuleId = L"HN-07-SRD-SR_";

// The rows of the expected module model: maker, number, first and second
// vehicle index, and the variant letter that the module reports beside them.
constexpr BYTE EXPECTED_MODULE_MAKER = 4;
constexpr BYTE EXPECTED_MODULE_NUMBER = 7;
constexpr WORD EXPECTED_MODULE_VEHICLE = 12;
constexpr WORD EXPECTED_MODULE_VEHICLE_DETAIL = 13;
constexpr BYTE EXPECTED_MODULE_LETTER = 'A';

// The head unit's own identity, sent after every hello: its target maker,
// number and vehicle, and two further values of the unit (0..64, 1..4999).
constexpr BYTE HOST_MAKER_INDEX = EXPECTED_MODULE_MAKER;
constexpr BYTE HOST_NUMBER = EXPECTED_MODULE_NUMBER;
constexpr WORD HOST_VEHICLE_INDEX = EXPECTED_MODULE_VEHICLE;
constexpr BYTE HOST_VARIANT = 1;
constexpr WORD HOST_REVISION = 1210;
