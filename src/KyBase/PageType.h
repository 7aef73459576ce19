#pragma once

// The main window's pages; the value indexes its page stack and travels as an integer
// in the page report.
enum PageType : int {
    Page_Home = 0,
    Page_Live = 1,
    Page_VK = 2,
    Page_ActivityConf = 3,
    Page_VKActivityConf = 4,
    Page_Remote = 5,
    Page_Call = 6,
    Page_CallVideo = 7,
    Page_File = 8,
    Page_Setting = 9,
    Page_NetworkCheck = 10,
};
