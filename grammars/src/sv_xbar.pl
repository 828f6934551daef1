% =====================================================================
% SINTAGMA VERBAL (SV) NA TEORIA X-BARRA
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% O SV ganha níveis intermediários, v_bar. O verbo e os seus
% complementos (o objeto direto, o SP que ele rege, o predicativo do
% verbo de ligação, a oração com "que") ficam juntos no v_bar mais
% baixo; cada adjunto (SP, SADV, SN de tempo, predicativo de um verbo
% pleno) junta-se a um v_bar e forma outro v_bar por cima dele: os de
% depois do verbo na ordem em que vêm, do mais perto ao mais longe; o
% advérbio e a negação antes do verbo, por cima de todos.
%
%   sv -> v_bar        v_bar -> v complementos
%   v_bar -> v_bar adjunto        v_bar -> adjunto v_bar
%
% Que SPs são complementos diz a valência do verbo (valencia/2, mais
% abaixo): "de café" completa "gosto", "na cozinha" é adjunto de
% "comeu a maçã". O verbo que a tabela não traz, ou sem o SP que ela
% prevê, fica com os seus SPs como adjuntos.
%
%   "o menino comeu a maçã na cozinha"
%       -> sv,[v_bar,[v_bar,[v,[comeu] sn,[det,[a] n,[maçã]]] sp,[p,[em] sn,[det,[a] n,[cozinha]]]]]
%   "eu não gosto de café"
%       -> sv,[v_bar,[adv,[não] v_bar,[v,[gosto] sp,[p,[de] sn,[n,[café]]]]]]
% =====================================================================

sv_simples(sv(VBar), c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca),
    depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      principal_admite_sujeito(Papel, Complementos, Adjuntos, Numero, Presenca),
      v_bar(Antes, Verbos, Complementos, Adjuntos, VBar) }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição.
%
%   "eu gosto de ler livros"
%       -> sp,[p,[de] sv,[v_bar,[v,[ler] sn,[n,[livros]]]]]
%   "ela estuda para não ficar triste"
%       -> sp,[p,[para] sv,[v_bar,[adv,[não] v_bar,[vl,[ficar] sadj,[adj,[triste]]]]]]
% ---------------------------------------------------------------------

sv_infinitivo(sv(VBar)) -->
    negacao(Negacao),
    grupo_infinitivo(Verbos, Papel, Clitico),
    depois_do_verbo(Papel, _, _, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      v_bar(Negacao, Verbos, Complementos, Adjuntos, VBar) }.

% v_bar(Antes, Verbos, Complementos, Adjuntos, VBar): o v_bar mais
% baixo, com os verbos e os complementos; os adjuntos de depois do
% verbo, cada um num v_bar acima do anterior; os de antes, por fim, do
% mais perto do verbo ao primeiro da frase.
v_bar(Antes, Verbos, Complementos, Adjuntos, VBar) :-
    append(Verbos, Complementos, Filhas),
    Baixo =.. [v_bar|Filhas],
    foldl(adjunto_depois, Adjuntos, Baixo, Meio),
    reverse(Antes, DePertoParaLonge),
    foldl(adjunto_antes, DePertoParaLonge, Meio, VBar).

adjunto_depois(Adjunto, VBar, v_bar(VBar, Adjunto)).

adjunto_antes(Adjunto, VBar, v_bar(Adjunto, VBar)).

% ---------------------------------------------------------------------
% Os verbos, como na base: um verbo finito, que concorda com o sujeito,
% e talvez auxiliares antes do principal, todos no v_bar mais baixo. O
% último verbo decide o que vem depois.
%
%   "o menino vai comer a maçã"
%       -> sv,[v_bar,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]]
%   "ela está cansada" -> sv,[v_bar,[vl,[está] sadj,[adj,[cansada]]]]
% ---------------------------------------------------------------------

% grupo_verbal//6 e grupo_infinitivo//3 estão na parte comum grupo_verbal.pl.

% ---------------------------------------------------------------------
% Depois do verbo, separados: os complementos e os adjuntos
% (depois_do_verbo//5, em sv_comum.pl, com os ganchos desta estrutura).
%   verbo pleno: os complementos de um quadro da sua valência (ou uma
%       oração com "que"); um SADJ predicativo do sujeito ("chegou
%       cansado") é adjunto, como os SPs e SADVs que vêm depois;
%   verbo de ligação: o predicativo é o complemento.
%
%   "ele deu o livro à menina na escola"
%       -> v_bar,[v_bar,[v,[deu] sn,[...] sp,[p,[a] ...]] sp,[p,[em] ...]]
%   "o trem chegou atrasado"
%       -> sv,[v_bar,[v_bar,[v,[chegou]] sadj,[adj,[atrasado]]]]
% ---------------------------------------------------------------------

depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos) -->
    depois_pela_valencia(livre, Lema, Genero, Numero, Complementos,
                         Predicativo, Adjuntos0),
    { append(Predicativo, Adjuntos0, Adjuntos) }.

predicativo_na_estrutura(_, Predicativo, _, Predicativo).
