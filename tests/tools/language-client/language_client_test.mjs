// Drives `tessaly-world lsp` through the protocol package that editor extensions use, over a
// copy of the demo source: diagnostics as the author types, completion, definition, hover,
// highlighting, the outline, a malformed message and the way the server ends.
//   node --test language_client_test.mjs  (TESSALY_WORLD and DEMO_SOURCE name the tool and
//   the source folder)
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import protocol from 'vscode-languageserver-protocol/node.js';

const {
  createProtocolConnection, StreamMessageReader, StreamMessageWriter, InitializeRequest,
  InitializedNotification, DidOpenTextDocumentNotification, DidChangeTextDocumentNotification,
  PublishDiagnosticsNotification, CompletionRequest, DefinitionRequest, HoverRequest,
  ReferencesRequest, SemanticTokensRequest, DocumentSymbolRequest, ShutdownRequest,
  ExitNotification, DidChangeWatchedFilesNotification, RegistrationRequest,
} = protocol;

const tool = process.env.TESSALY_WORLD;
const demo = process.env.DEMO_SOURCE;
assert.ok(tool && demo, 'TESSALY_WORLD and DEMO_SOURCE name the tool and the demo source');

// A server and its connection; the diagnostics it publishes are kept by file.
function startServer() {
  const child = spawn(tool, ['lsp'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const connection = createProtocolConnection(
    new StreamMessageReader(child.stdout), new StreamMessageWriter(child.stdin));
  const published = [];
  const waiting = [];
  connection.onNotification(PublishDiagnosticsNotification.type, (params) => {
    published.push(params);
    for (const wait of [...waiting]) wait();
  });
  connection.listen();
  // The next publication for `uri` (after those already seen) that `holds`.
  let seen = 0;
  const diagnosticsOf = (uri, holds = () => true) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no diagnostics for ${uri}`)), 20000);
    const look = () => {
      for (; seen < published.length; ++seen) {
        const p = published[seen];
        if (p.uri === uri && holds(p.diagnostics)) {
          ++seen;
          clearTimeout(timer);
          waiting.splice(waiting.indexOf(look), 1);
          resolve(p.diagnostics);
          return;
        }
      }
    };
    waiting.push(look);
    look();
  });
  return { child, connection, exited, diagnosticsOf };
}

async function initialize(server, encodings = ['utf-16'], workspace = {}) {
  const result = await server.connection.sendRequest(InitializeRequest.type, {
    processId: process.pid, rootUri: null,
    capabilities: { general: { positionEncodings: encodings }, workspace },
    initializationOptions: { diagnosticsDelay: 50 },
  });
  await server.connection.sendNotification(InitializedNotification.type, {});
  return result;
}

// A board file of the copy, its program lines found by their opening quotes: our own lines
// go at the end of the first program, before its closing quotes. `skip` passes over as many
// boards that have such a program.
function boardWithLines(folder, lines, skip = 0) {
  const opens = (row) => /^program\s*=\s*'''\s*$/.test(row);
  const name = readdirSync(join(folder, 'boards')).filter((f) => f.endsWith('.toml')).sort()
    .filter((f) => readFileSync(join(folder, 'boards', f), 'utf8').split('\n').some(opens))[skip];
  assert.ok(name, "a board has a program written between ''' lines");
  const path = join(folder, 'boards', name);
  const original = readFileSync(path, 'utf8');
  const rows = original.split('\n');
  const open = rows.findIndex(opens);
  const close = rows.findIndex((row, i) => i > open && row.startsWith("'''"));
  const text = [...rows.slice(0, close), ...lines, ...rows.slice(close)].join('\n');
  return { uri: pathToFileURL(path).href, original, text, first: close };
}

describe('tessaly-world lsp through a protocol client', () => {
  let folder;
  let server;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'tessaly-lsp-'));
    cpSync(demo, folder, { recursive: true });
    server = startServer();
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  test('initialize agrees on UTF-16 when the client offers nothing else', async () => {
    const result = await initialize(server);
    assert.equal(result.capabilities.positionEncoding, 'utf-16');
    assert.ok(result.capabilities.completionProvider);
    assert.ok(result.capabilities.semanticTokensProvider.legend.tokenTypes.includes('keyword'));
  });

  test('a misspelt command is found at its line as it is typed, and cleared when mended',
    async () => {
      const board = boardWithLines(folder, ['#wlak n']);
      server.connection.sendNotification(DidOpenTextDocumentNotification.type, {
        textDocument: { uri: board.uri, languageId: 'toml', version: 1, text: board.original },
      });
      const fresh = await server.diagnosticsOf(board.uri, () => true).catch(() => []);
      assert.ok(!fresh.some((d) => d.message.includes('wlak')));
      server.connection.sendNotification(DidChangeTextDocumentNotification.type, {
        textDocument: { uri: board.uri, version: 2 }, contentChanges: [{ text: board.text }],
      });
      const found = await server.diagnosticsOf(
        board.uri, (list) => list.some((d) => d.message.includes('#wlak')));
      const typo = found.find((d) => d.message.includes('#wlak'));
      assert.equal(typo.range.start.line, board.first);
      assert.equal(typo.severity, 1);
      assert.ok(typo.code, 'a finding carries its code');
      // It covers the misspelt word, from the column the checker gives.
      assert.deepEqual([typo.range.start.character, typo.range.end.character], [0, 5]);
      // Mended as an editor sends a keystroke: the range it replaces.
      server.connection.sendNotification(DidChangeTextDocumentNotification.type, {
        textDocument: { uri: board.uri, version: 3 },
        contentChanges: [{
          range: { start: { line: board.first, character: 1 },
            end: { line: board.first, character: 5 } },
          text: 'walk',
        }],
      });
      const mended = await server.diagnosticsOf(
        board.uri, (list) => !list.some((d) => d.message.includes('#wlak')));
      assert.ok(!mended.some((d) => d.range.start.line === board.first && d.severity === 1));
    });

  // The requests below ask about our own lines in the open board.
  let board;
  test('completion after # offers send', async () => {
    board = boardWithLines(folder, ['#se', '#send tessalyjump', '#walk n', ':tessalyjump',
      "#if «░ walk n"]);
    server.connection.sendNotification(DidChangeTextDocumentNotification.type, {
      textDocument: { uri: board.uri, version: 4 }, contentChanges: [{ text: board.text }],
    });
    const list = await server.connection.sendRequest(CompletionRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first, character: 3 },
    });
    const send = list.items.find((item) => item.label === 'send');
    assert.ok(send, 'send is offered');
    assert.deepEqual(send.textEdit.range,
      { start: { line: board.first, character: 1 }, end: { line: board.first, character: 3 } });
    assert.ok(list.items.some((item) => item.label === 'tessalyjump'), 'this program\'s labels');
  });

  test('definition of a #send target lands on its label line', async () => {
    const found = await server.connection.sendRequest(DefinitionRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first + 1, character: 9 },
    });
    assert.equal(found.length, 1);
    assert.equal(found[0].uri, board.uri);
    assert.equal(found[0].range.start.line, board.first + 3);
  });

  test('references of a label find the lines that send to it', async () => {
    const found = await server.connection.sendRequest(ReferencesRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first + 3, character: 2 },
      context: { includeDeclaration: false },
    });
    assert.deepEqual(found.map((l) => l.range.start.line), [board.first + 1]);
  });

  test('hover on #walk returns its text', async () => {
    const hover = await server.connection.sendRequest(HoverRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first + 2, character: 2 },
    });
    assert.match(hover.contents.value, /#walk DIRECTION/);
    assert.match(hover.contents.value, /Keeps walking/);
  });

  test('columns after code page glyphs count UTF-16 units', async () => {
    // "#if «░ walk n": the glyphs take two and three bytes but one unit each.
    const hover = await server.connection.sendRequest(HoverRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first + 4, character: 8 },
    });
    assert.match(hover.contents.value, /Keeps walking/);
    assert.deepEqual(hover.range.start, { line: board.first + 4, character: 7 });
  });

  test('semantic tokens colour the commands of the programs', async () => {
    const legend = ['class', 'function', 'comment', 'keyword', 'parameter', 'enumMember',
      'string'];
    const { data } = await server.connection.sendRequest(SemanticTokensRequest.type, {
      textDocument: { uri: board.uri },
    });
    assert.equal(data.length % 5, 0);
    let line = 0;
    let start = 0;
    const tokens = [];
    for (let i = 0; i < data.length; i += 5) {
      line += data[i];
      start = data[i] === 0 ? start + data[i + 1] : data[i + 1];
      tokens.push({ line, start, length: data[i + 2], type: legend[data[i + 3]] });
    }
    assert.deepEqual(tokens.filter((t) => t.line === board.first + 2),
      [{ line: board.first + 2, start: 0, length: 5, type: 'keyword' },
        { line: board.first + 2, start: 5, length: 1, type: 'parameter' },
        { line: board.first + 2, start: 6, length: 1, type: 'enumMember' }]);
  });

  test('document symbols list the board and its creatures', async () => {
    const symbols = await server.connection.sendRequest(DocumentSymbolRequest.type, {
      textDocument: { uri: board.uri },
    });
    assert.equal(symbols.length, 1);
    assert.match(symbols[0].name, /^board \d+/);
    assert.ok(symbols[0].children.length > 0);
    assert.ok(symbols[0].children.some((c) => c.children.some((l) => l.name === ':tessalyjump')));
  });

  test('a file changed on the disk is checked again when the client says so', async () => {
    const other = boardWithLines(folder, ['#jmup'], 1);
    assert.notEqual(other.uri, board.uri);
    writeFileSync(new URL(other.uri), other.text);
    server.connection.sendNotification(DidChangeWatchedFilesNotification.type, {
      changes: [{ uri: other.uri, type: 2 }],
    });
    const found = await server.diagnosticsOf(
      other.uri, (list) => list.some((d) => d.message.includes('#jmup')));
    assert.equal(found.find((d) => d.message.includes('#jmup')).range.start.line, other.first);
  });

  test('a malformed message is answered with an error and the server goes on', async () => {
    const errors = [];
    server.connection.onUnhandledNotification(() => {});
    server.child.stdout.on('data', (chunk) => {
      if (chunk.toString().includes('-32700')) errors.push(chunk.toString());
    });
    server.child.stdin.write('Content-Length: 8\r\n\r\n{"broken');
    server.child.stdin.write('Content-Length: x\r\n\r\n');
    const hover = await server.connection.sendRequest(HoverRequest.type, {
      textDocument: { uri: board.uri }, position: { line: board.first + 2, character: 2 },
    });
    assert.match(hover.contents.value, /Keeps walking/);
    assert.equal(errors.length > 0, true, 'the parse error was answered');
  });

  test('shutdown and exit end the server with status 0', async () => {
    await server.connection.sendRequest(ShutdownRequest.type);
    await server.connection.sendNotification(ExitNotification.type);
    assert.equal(await server.exited, 0);
    server.connection.dispose();
  });
});

test('the server ends when its input is closed, and offers UTF-8 where asked', async () => {
  const server = startServer();
  const registered = new Promise((resolve) => {
    server.connection.onRequest(RegistrationRequest.type, (params) => {
      resolve(params.registrations.map((r) => r.method));
      return null;
    });
  });
  const result = await initialize(server, ['utf-8', 'utf-16'],
    { didChangeWatchedFiles: { dynamicRegistration: true } });
  assert.equal(result.capabilities.positionEncoding, 'utf-8');
  // A client that can watch files is asked to watch the sources'.
  assert.deepEqual(await registered, ['workspace/didChangeWatchedFiles']);
  server.child.stdin.end();
  assert.equal(await server.exited, 1);
  server.connection.dispose();
});
