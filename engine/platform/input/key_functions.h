/*
 * Numbers the actions that a key or button can be bound to. SLKEYMAP stores these codes and posts
 * them through the event queue, so they share one number space with the SLEV_ types, which all
 * stay below 1000. Because a release is posted as code + 1, two codes must lie at least 2 apart.
 * The codes ascend with gaps, and KeyFunctionNames pairs them with the names that scripts use.
 */
#pragma once

#include <span>
#include <string_view>

// The codes that scripts bind to keys. Each is also an input event type: a press posts the code, a release code + 1.
// GFN_NULL means unbound.

constexpr int GFN_NULL = 1000;
// The press arrives as event 1003 and the release as 1004.
constexpr int GFN_THRT_UP = 1003;
constexpr int GFN_THRT_DN = 1005;
constexpr int GFN_STRAFE_LEFT = 1007;
constexpr int GFN_STRAFE_RIGHT = 1009;
constexpr int GFN_FIRE = 1013;
constexpr int GFN_WIREFRAME = 1023;
constexpr int GFN_DRAWTERRAIN = 1029;
constexpr int GFN_DRAWWATER = 1041;
constexpr int GFN_VIEWTGL = 1045;
constexpr int GFN_TOGGLEDEVINFO = 1049;
constexpr int GFN_QUICKEXIT = 1083;
constexpr int GFN_FIREPRI = 1089;
constexpr int GFN_FIRESEC = 1091;
constexpr int GFN_TOGGLETEST = 1095;
// From here up to GFN_TOGGLERANGEINFO the codes are even, while the other key functions are odd,
// so parity does not tell a press from a release.
constexpr int GFN_DRAWENTDEV = 1102;
constexpr int GFN_DRAWHUD = 1108;
constexpr int GFN_PAUSE = 1116;
constexpr int GFN_TOGGLEDEVMODE = 1118;
constexpr int GFN_TOGGLEHELP = 1120;
constexpr int GFN_SCREENDUMP = 1128;
constexpr int GFN_DRAWBOXES = 1142;
constexpr int GFN_DRAWSHADOWS = 1146;
constexpr int GFN_VIEWPLAYER1 = 1148;
constexpr int GFN_JUMP = 1166;
constexpr int GFN_CROUCH = 1168;
constexpr int GFN_PLAYERTOOBSERVER = 1172;
constexpr int GFN_VIEWOBSERVER = 1174;
constexpr int GFN_CLEARSCREEN = 1176;
constexpr int GFN_CONSOLE = 1178;
constexpr int GFN_DRAWMODELS = 1180;
constexpr int GFN_DRAWGRASS = 1182;
constexpr int GFN_DRAWFISH = 1184;
constexpr int GFN_FISHCAM = 1186;
constexpr int GFN_ARROWCAM = 1188;
constexpr int GFN_KEYFRAMECAM = 1190;
constexpr int GFN_TRACK_LEFT = 1192;
constexpr int GFN_TRACK_RIGHT = 1194;
constexpr int GFN_DUMPFRAMES = 1196;
constexpr int GFN_TOGGLEMOUSEMODE = 1198;
// The time codes come in two runs, 1200 to 1212 and 1342 to 1350, with other functions between
// them, so one range test cannot cover them.
constexpr int GFN_TIMENORMAL = 1200;
constexpr int GFN_TIMEX0 = 1202;
constexpr int GFN_TIMEX1d5 = 1204;
constexpr int GFN_TIMEX2 = 1206;
constexpr int GFN_TIMEX4 = 1208;
constexpr int GFN_TIMEDIV2 = 1210;
constexpr int GFN_TIMEDIV4 = 1212;
constexpr int GFN_INCDETAIL = 1246;
constexpr int GFN_DECDETAIL = 1248;
// Script n has the code 1256 + 2 * n: GFN_RUNSCRIPT7 is 1256 + 14 = 1270. The odd numbers between
// are the releases.
constexpr int GFN_RUNSCRIPT0 = 1256;
constexpr int GFN_RUNSCRIPT1 = 1258;
constexpr int GFN_RUNSCRIPT2 = 1260;
constexpr int GFN_RUNSCRIPT3 = 1262;
constexpr int GFN_RUNSCRIPT4 = 1264;
constexpr int GFN_RUNSCRIPT5 = 1266;
constexpr int GFN_RUNSCRIPT6 = 1268;
constexpr int GFN_RUNSCRIPT7 = 1270;
constexpr int GFN_RUNSCRIPT8 = 1272;
constexpr int GFN_RUNSCRIPT9 = 1274;
constexpr int GFN_RUNSCRIPT10 = 1276;
constexpr int GFN_RUNSCRIPT11 = 1278;
constexpr int GFN_RUNSCRIPT12 = 1280;
constexpr int GFN_RUNSCRIPT13 = 1282;
constexpr int GFN_RUNSCRIPT14 = 1284;
constexpr int GFN_RUNSCRIPT15 = 1286;
constexpr int GFN_RUNSCRIPT16 = 1288;
constexpr int GFN_RUNSCRIPT17 = 1290;
constexpr int GFN_RUNSCRIPT18 = 1292;
constexpr int GFN_RUNSCRIPT19 = 1294;
constexpr int GFN_CAMDISTANCE = 1312;
constexpr int GFN_SHOWZONES = 1314;
constexpr int GFN_IGNOREZONES = 1316;
constexpr int GFN_BUILDSHADOWMAP = 1318;
constexpr int GFN_INCVISDIST = 1320;
constexpr int GFN_DECVISDIST = 1322;
constexpr int GFN_ACTIVATE = 1324;
constexpr int GFN_HIDEHUD = 1336;
constexpr int GFN_DISMOUNT = 1338;
constexpr int GFN_RESET = 1340;
constexpr int GFN_TIMEDIV20 = 1342;
constexpr int GFN_TIMEDIV10 = 1344;
constexpr int GFN_TIMEDIV8 = 1346;
constexpr int GFN_TIMEX8 = 1348;
constexpr int GFN_TIMEX10 = 1350;
constexpr int GFN_TGLWPTPATHVIS = 1352;
constexpr int GFN_FOLIAGE2BOX = 1354;
constexpr int GFN_DRAWHITZONES = 1356;
constexpr int GFN_DRAWNAMES = 1358;
constexpr int GFN_DEBUGDISPTOGGLE = 1360;
constexpr int GFN_ENDSTAGE = 1362;
// Layer n is 1364 + 2 * n, up to 1370 for layer 3.
constexpr int GFN_TGLLAYER0 = 1364;
constexpr int GFN_TGLLAYER1 = 1366;
constexpr int GFN_TGLLAYER2 = 1368;
constexpr int GFN_TGLLAYER3 = 1370;
constexpr int GFN_CHEATRANK10 = 1372;
constexpr int GFN_ACTIVATEEDITOR = 1374;
constexpr int GFN_TOGGLERANGEINFO = 1376;
constexpr int GFN_HUNTERVISION = 1379;
constexpr int GFN_CHANGEWEAPON_FORWARD = 1381;
constexpr int GFN_CHANGEWEAPON_REVERSE = 1383;
constexpr int GFN_SELECT_SINGLE_RIFLE = 1385;
constexpr int GFN_SELECT_AUTO_RIFLE = 1387;
constexpr int GFN_SELECT_SHOTGUN = 1389;
constexpr int GFN_SELECT_PISTOL = 1391;
constexpr int GFN_SELECT_BOW = 1393;
constexpr int GFN_CYCLEPRIMARYWEAP = 1395;
constexpr int GFN_ZOOM = 1397;
constexpr int GFN_ADDHEART = 1399;
constexpr int GFN_FULLYAUTO = 1401;
// Its release is 1404, so a code added after it starts at 1405 or above. Codes must also fit into
// 16 bits, since SLKEYMAP stores them as uint16_t.
constexpr int GFN_RELOAD = 1403;

struct KeyFunctionName {
  // A view owns no text, so the characters must outlive the entry.
  std::string_view name;
  int code = GFN_NULL;
};

// Every code above under its own name, as scripts know it.
std::span<const KeyFunctionName> KeyFunctionNames();
