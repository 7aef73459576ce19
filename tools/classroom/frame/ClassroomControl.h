#pragma once

class Classroom;
class ClassroomHttpServer;

// The control channel that tests and the journey driver use: JSON over HTTP on the
// appliance's address.
//
//   GET  /health                      name, address, broker state, bus connected, services,
//                                     "httpOpen": connections open on the services' HTTP ports
//   POST /inject                      {"app", "message", "appid"?} as that application, or
//                                     {"topic", "json" | "payload"} bare on a topic;
//                                     with "count" (and "everyMs"), a flood: {"burst": id}
//   GET  /bursts   DELETE /bursts     floods and their counts; stop them all
//   POST /command                     {"to", "data"}: as if a panel had sent it
//   GET  /faults   POST /faults {fault}   DELETE /faults   DELETE /faults/NAME
//   GET  /bodies   POST /bodies {port, path?, bodies}   DELETE /bodies: damaged HTTP answers
//   GET  /broker   POST /broker/(start|start_late|stop|restart|freeze|thaw)
//   GET  /(received|sent|connections)?since=SEQ&KEY=VALUE...   DELETE /(received|sent|connections)
//   GET  /state    GET /state/NAME    POST /state/NAME {members to merge}
//   POST /quit
namespace ClassroomControl {
void install(Classroom &room, ClassroomHttpServer &server);
}
