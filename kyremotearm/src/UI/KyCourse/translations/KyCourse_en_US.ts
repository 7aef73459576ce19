<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCourseAdd</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other rooms. Do you want to continue creating it?</source>
        <translation>The selected time period conflicts with other rooms. Do you want to continue creating it?</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Create Meeting</translation>
    </message>
    <message>
        <source>Meeting Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Meeting Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Members auto stage</source>
        <translation>Members join on stage</translation>
    </message>
    <message>
        <source>Members auto mute</source>
        <translation>Members join muted</translation>
    </message>
    <message>
        <source>Members auto authority</source>
        <translation>Members authorised on joining</translation>
    </message>
    <message>
        <source>Input meeting name</source>
        <translation>Enter the meeting name</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other meetings. Do you want to continue creating it?</source>
        <translation>The selected time period conflicts with other meetings. Do you want to continue creating it?</translation>
    </message>
    <message>
        <source>Course name empty</source>
        <translation>The course name is empty</translation>
    </message>
    <message>
        <source>User name empty</source>
        <translation>The lecturer is empty</translation>
    </message>
    <message>
        <source>Password empty</source>
        <translation>The password is empty</translation>
    </message>
    <message>
        <source>Password is limited to 4 digits</source>
        <translation>The password has 4 characters</translation>
    </message>
    <message>
        <source>The start time cannot be earlier than the current time</source>
        <translation>The start time cannot be earlier than now</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>The end time cannot be earlier than the start time</translation>
    </message>
    <message>
        <source>remote-Please check the network Settings</source>
        <translation>Please check the network settings</translation>
    </message>
    <message>
        <source>CreateTask</source>
        <translation>Create Course</translation>
    </message>
    <message>
        <source>TitleName</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lecturer</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Input course name</source>
        <translation>Enter the course name</translation>
    </message>
    <message>
        <source>Input user name</source>
        <translation>Enter the lecturer</translation>
    </message>
    <message>
        <source>To</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>成员加入课程自动上台</source>
        <translation>Members join on stage</translation>
    </message>
    <message>
        <source>成员加入课程自动静音</source>
        <translation>Members join muted</translation>
    </message>
    <message>
        <source>成员加入课程自动授权</source>
        <translation>Members authorised on joining</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>No content</translation>
    </message>
    <message>
        <source>Are you sure to delete the call history?</source>
        <translation>Are you sure you want to delete this record?</translation>
    </message>
    <message>
        <source>The current account has been logged in to another device</source>
        <translation>This account has been signed in on another device</translation>
    </message>
    <message>
        <source>network error:</source>
        <translation>Network error: </translation>
    </message>
    <message>
        <source>Meeting Over</source>
        <translation>The meeting is over</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>The course is over</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>Could not load the meeting details.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>Could not load the lesson details.</translation>
    </message>
    <message>
        <source>Meeting id nonentity, please retry</source>
        <translation>The meeting ID is missing, please try again</translation>
    </message>
    <message>
        <source>Room id nonentity, please retry</source>
        <translation>The room ID is missing, please try again</translation>
    </message>
    <message>
        <source>Enter Meeting...</source>
        <translation>Entering the meeting...</translation>
    </message>
    <message>
        <source>Enter room...</source>
        <translation>Entering the room...</translation>
    </message>
    <message>
        <source>Join meeting timeout</source>
        <translation>Joining the meeting timed out</translation>
    </message>
    <message>
        <source>Join room timeout</source>
        <translation>Joining the room timed out</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarList</name>
    <message>
        <source>no content</source>
        <translation>No content</translation>
    </message>
    <message>
        <source>Perpetual Meetings</source>
        <translation>Permanent Meetings</translation>
    </message>
    <message>
        <source>Permanent Courses</source>
        <translation>Permanent Courses</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>The course is over</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>Could not load the meeting details.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>Could not load the lesson details.</translation>
    </message>
    <message>
        <source>Confirm to delete the meeting?</source>
        <translation>Delete this meeting?</translation>
    </message>
    <message>
        <source>Confirm to delete the room?</source>
        <translation>Delete this room?</translation>
    </message>
    <message>
        <source>Confirm cancel subscribe?</source>
        <translation>Cancel this booking?</translation>
    </message>
    <message>
        <source>Confirm cancellation?</source>
        <translation>Cancel the registration?</translation>
    </message>
    <message>
        <source>remove failed!</source>
        <translation>Could not delete!</translation>
    </message>
    <message>
        <source>remove success!</source>
        <translation>Deleted!</translation>
    </message>
    <message>
        <source>cancel apply success</source>
        <translation>Registration cancelled</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>Enter Meeting</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Enter Room</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Re-Enter</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>Not Started</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Meeting No.:</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>Room ID:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
</context>
<context>
    <name>KyCourseEdit</name>
    <message>
        <source>Edit Course</source>
        <translation>Edit Course</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Failed to query room details, please try again</source>
        <translation>Could not load the course, please try again</translation>
    </message>
    <message>
        <source>Room name is empty</source>
        <translation>The course name is empty</translation>
    </message>
    <message>
        <source>Lecturer name is empty</source>
        <translation>The lecturer is empty</translation>
    </message>
    <message>
        <source>Room password limit 4 lenth</source>
        <translation>The password has 4 characters</translation>
    </message>
    <message>
        <source>Please select begin time</source>
        <translation>Please choose the day</translation>
    </message>
    <message>
        <source>Please select duration</source>
        <translation>Please choose the times</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>The end time cannot be earlier than the start time</translation>
    </message>
</context>
<context>
    <name>KyCourseJoin</name>
    <message>
        <source>Enter Meeting No.</source>
        <translation>Enter the meeting number</translation>
    </message>
    <message>
        <source>Please Enter Meeting No.</source>
        <translation>Enter the meeting number</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Meeting No.:</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Nothing here</translation>
    </message>
    <message>
        <source>no content</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Lecturer:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Classroom:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>EnterRoom:</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Enter again</translation>
    </message>
    <message>
        <source>Apply Success</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>JoinCourse</source>
        <translation>Join a course</translation>
    </message>
    <message>
        <source>Enter room number</source>
        <translation>Enter the room number</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>/Result</source>
        <translation>/Result</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>Room No.:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Apply join</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>KyCourseListDetail</name>
    <message>
        <source>enterRoom</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Meeting No.:</translation>
    </message>
    <message>
        <source>Meeting Pwd:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Meeting Detail</source>
        <translation>Meeting details</translation>
    </message>
    <message>
        <source>CourseDetail</source>
        <translation>Course details</translation>
    </message>
    <message>
        <source>Lecturer</source>
        <translation>Lecturer</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>Listener</translation>
    </message>
    <message>
        <source>Enter Meeting</source>
        <translation>Enter meeting</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>NoStart</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Enter again</translation>
    </message>
    <message>
        <source>RoomDetail</source>
        <translation>Course details</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Lecturer:</translation>
    </message>
    <message>
        <source>RoomNum: </source>
        <translation>Room No.: </translation>
    </message>
    <message>
        <source>StartTime: </source>
        <translation>Start: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Duration: </translation>
    </message>
    <message>
        <source>Room password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>School:</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>Room number:</source>
        <translation>Room No.:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Classroom:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>CancelApply</source>
        <translation>Cancel registration</translation>
    </message>
</context>
<context>
    <name>KyCoursePassword</name>
    <message>
        <source>Room password</source>
        <translation>Room password</translation>
    </message>
    <message>
        <source>Please enter the room password</source>
        <translation>Enter the room password</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>KyCoursePassword</source>
        <translation>Course password</translation>
    </message>
    <message>
        <source>Please enter the correct room password number</source>
        <translation>Enter the 4-character room password</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>
