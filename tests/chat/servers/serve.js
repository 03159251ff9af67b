'use strict';
// A server for the chat tests: node serve.js KIND PORT [CERTIFICATE KEY]. It prints its port, and ends with its input.

const fs = require('node:fs');
const readline = require('node:readline');
const { Rooms } = require('../../../host/chat-server/rooms');

const [kind, port, certificate, key] = process.argv.slice(2);
const refuse = (request, response) => response.writeHead(400).end();
const server = certificate
  ? require('node:https').createServer({ cert: fs.readFileSync(certificate), key: fs.readFileSync(key) }, refuse)
  : require('node:http').createServer(refuse);
const input = readline.createInterface({ input: process.stdin.setEncoding('latin1') });

function serveRooms(io) {
  const rooms = new Rooms(100);
  io.sockets.on('connection', (socket) => rooms.accept(socket));
}

// Frequent pings, and a patience that outlasts any busy machine.
const heartbeat = { pingInterval: 100, pingTimeout: 60000 };

const kinds = {
  0.9() {
    process.EventEmitter = require('node:events'); // which this old version expects
    const old = require('socket.io-0.9');
    // The timeout sets the client's ping interval. It is never enforced, or a busy machine would fail a test;
    // instead, the echo of the server's first heartbeat is printed.
    old.Transport.prototype.setHeartbeatTimeout = () => {};
    old.Transport.prototype.onHeartbeatClear = () => console.log('echoed');
    const io = old.listen(server, { log: false, 'heartbeat timeout': 1, 'heartbeat interval': 0.2 });
    server.on('upgrade', (request, socket) => socket.on('error', () => {})); // or a reset ends the process
    serveRooms(io);
  },
  1: () => serveRooms(require('socket.io-1')(server, heartbeat)),
  2: () => serveRooms(require('socket.io-2')(server, heartbeat)),

  /** Accepts requests and never answers. */
  mute: () => server.removeAllListeners('request'),

  /** Shakes hands, then prints what it receives and sends each input line: "text …", "binary …" or "pieces …". */
  puppet() {
    let client;
    new (require('ws').WebSocketServer)({ server }).on('connection', (socket) => {
      client = socket.on('error', () => {}).on('message', (message) => console.log(message.toString()));
      socket.send('0{"sid":"a","pingInterval":25000}');
      socket.send('40');
    });
    input.on('line', (line) => {
      const how = line.slice(0, line.indexOf(' '));
      const bytes = Buffer.from(line.slice(how.length + 1), 'latin1');
      const step = how === 'pieces' ? 5 : Infinity;
      let at = 0;
      do client.send(bytes.subarray(at, (at += step)), { binary: how === 'binary', fin: at >= bytes.length });
      while (at < bytes.length);
    });
  },
};

kinds[kind]();
input.on('close', () => process.exit(0));
server.listen(Number(port), '127.0.0.1', () => console.log(server.address().port));
