# Built-in values that must not be scattered through the sources: passwords, keys,
# addresses and the version. Each is a cache variable, so a build can override it,
# and all of them reach the code through one generated header.
# The version follows the project's unless a build overrides it.
set(KY_VERSION_OVERRIDE "" CACHE STRING "Version reported to appliances instead of the project's")
if(KY_VERSION_OVERRIDE)
    set(KY_VERSION "${KY_VERSION_OVERRIDE}")
else()
    set(KY_VERSION "${PROJECT_VERSION}")
endif()
set(KY_ADMIN_PASSWORD "739158" CACHE STRING "Administrator password for protected settings")
set(KY_SIP_DEFAULT_PROXY "sip.example.com" CACHE STRING "SIP proxy the call settings offer before the appliance answers")
set(KY_SIP_DEFAULT_PASSWORD "586" CACHE STRING "SIP password the call settings offer before the appliance answers")
set(KY_MQTT_PORT "1883" CACHE STRING "Appliance broker port")
set(KY_CAMERA_TEST_URL "rtsp://admin:vexul@192.168.1.64:5000/main.h264" CACHE STRING
    "Camera address a stream reader holds until it is given one")
set(KY_DEVICEINFO_PORT "30045" CACHE STRING "Appliance device-information HTTP port")
set(KY_DOCUMENT_SERVICE_URL "" CACHE STRING
    "Where uploaded pictures are registered as documents; empty: they are not registered")
set(KY_CLASSROOM_MQTT_USER "kyctl" CACHE STRING "Broker user of the simulated classroom")
set(KY_CLASSROOM_MQTT_PASSWORD "kyctl@3588" CACHE STRING "Broker password of the simulated classroom")

set(KY_REMOTE_PLATFORM_URL "https://platform.example.com" CACHE STRING
    "Course platform address used before the appliance is bound to one")
set(KY_LOCAL_LAYOUT_URL "http://127.0.0.1:20000" CACHE STRING
    "The appliance's own layout service, which the room asks for its crossed layout")

set(KY_COURSE_DEFAULT_PASSWORD "8907" CACHE STRING
    "Password a private course is offered with until the teacher types another")

set(KY_INTERACTIVE_PLATFORM_URL "https://interactive.example.com" CACHE STRING
    "Interactive platform address used until the appliance names another")
set(KY_INTERACTIVE_CLOUD_DOMAIN "interactive.example.com" CACHE STRING
    "An address holding this text means the interactive platform's own default address")

set(KY_WEB_BROWSER_HOME "https://duckduckgo.com/" CACHE STRING
    "Start address of the optional browser plug-in: a public search engine's home page")

set(KY_CRASH_REPORT_DSN "https://a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5@crashes.kaltoren.invalid/2" CACHE STRING
    "Crash-report address: its user part is the project's key, its path the project number")

string(TIMESTAMP KY_BUILD_DATE "%b %d %Y")
